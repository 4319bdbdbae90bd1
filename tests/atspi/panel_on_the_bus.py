# SPDX-License-Identifier: GPL-3.0-or-later
"""Works the running application's panel through the accessibility bus, as a
screen reader would: finds the registers, the listing and the keys by their
names, presses keys through their actions and reads the results back.

Usage: panel_on_the_bus.py  (the application must already be running)
"""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

WINDOW_TITLE = "Pelmora - Untitled"


def fail(message):
    print("accessibility bus test: " + message)
    sys.exit(1)


# The events the application sent: (type, source name).
events = []


def record(event):
    events.append((event.type, event.source.name if event.source else None))


def told(kind, name):
    return (kind, name) in events


def wait_for(what, probe, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while GLib.MainContext.default().iteration(False):
            pass
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    fail("timed out waiting for " + what)


def main_window():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == WINDOW_TITLE:
                return window
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def named(window, name, role):
    """The object of that name and role; a menu item may share its name."""
    roles = []
    for node in walk(window):
        if node.name == name:
            if node.getRoleName() == role:
                return node
            roles.append(node.getRoleName())
    if roles:
        fail('"%s" is a %s, not a %s' % (name, " and a ".join(roles), role))
    fail('no object named "%s"' % name)


def press(window, name):
    button = named(window, name, "push button")
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail('"%s" has no press action, only %s' % (name, names))
    action.doAction(names.index("Press"))


def value(window, name):
    return int(named(window, name, "spin button").queryValue().currentValue)


def status_line(window):
    for node in walk(window):
        if node.getRoleName() == "status bar" and node.description == "Status line":
            return node
    fail("no status line")


def enabled(node):
    return node.getState().contains(pyatspi.STATE_ENABLED)


def check_tree(window):
    # Every object is named, except the containers that only lay others out.
    # The pane's horizontal scroll bar is never shown; the status line is
    # empty at start.
    containers = {"filler", "panel", "menu bar", "separator"}
    count = 0
    for node in walk(window):
        count += 1
        role = node.getRoleName()
        if role == "image":
            fail("a picture is in the tree: " + repr(node.name))
        shown = node.getState().contains(pyatspi.STATE_SHOWING)
        status = node.description == "Status line"
        if not node.name and role not in containers and shown and not status:
            fail("an unnamed %s below the window" % role)
    if count > 150:
        fail("%d objects below the window" % count)
    named(window, "Version " + os.environ["PELMORA_VERSION"], "label")
    listing = named(window, "Program listing", "table")
    if listing.childCount != 12 or listing.queryTable().nRows != 12:
        fail("the listing has %d rows" % listing.childCount)
    for r in range(10):
        named(window, "Decrease register %d" % r, "push button")
    for key in ("Run", "Reset", "Scroll listing up", "Scroll listing down"):
        named(window, key, "push button")
    if enabled(named(window, "Step", "push button")):
        fail("Step is enabled at start")


def main():
    window = wait_for("the main window on the bus", main_window)
    check_tree(window)
    pyatspi.Registry.registerEventListener(
        record, "object:property-change:accessible-value",
        "object:property-change:accessible-name", "object:state-changed:selected")

    if value(window, "Register 0") != 0:
        fail("Register 0 does not start at 0")
    press(window, "Increase register 0")
    if value(window, "Register 0") != 1:
        fail("Register 0 is %d after a press on its plus key" % value(window, "Register 0"))
    wait_for("the new value of Register 0 told",
             lambda: told("object:property-change:accessible-value", "Register 0"))

    # A program that runs until stopped: the status line says so meanwhile.
    pane = named(window, "Program", "text")
    pane.queryEditableText().setTextContents("1 INC 1 1")
    press(window, "Run")
    status = status_line(window)
    wait_for('"Running" on the status line', lambda: status.name == "Running")
    wait_for("the status line's change told",
             lambda: told("object:property-change:accessible-name", "Running"))
    listing = named(window, "Program listing", "table")
    row = listing.getChildAtIndex(0)
    if row.name != "line 1, INC register 1, go to 1":
        fail("the listing's first row reads " + repr(row.name))
    wait_for("the executing row selected",
             lambda: row.getState().contains(pyatspi.STATE_SELECTED))
    wait_for("the selection told", lambda: told("object:state-changed:selected", row.name))
    wait_for("Register 1 counting up", lambda: value(window, "Register 1") > 1)
    if not enabled(named(window, "Step", "push button")):
        fail("Step is disabled during a run")
    press(window, "Step")
    wait_for('"Step" on the status line', lambda: status.name == "Step")
    press(window, "Reset")
    wait_for("an empty status line", lambda: status.name == "")
    print("accessibility bus test: passed")


main()
