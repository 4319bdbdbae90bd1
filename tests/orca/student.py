# SPDX-License-Identifier: GPL-3.0-or-later
"""The first lesson by keyboard, as a blind student works it: registers set,
a fault heard, the addition run and stepped, the status bar and the menus.

Usage: student.py ORCA_LOG APPLICATION WORK_FOLDER
"""
import re

from speech import alt_key, fail, key, run, type_text


def work(speech):
    speech.wait_for("Program", "the window opening with the focus in the program pane")

    # From the pane to the first key, and on to register 0, which is read
    # with its value; Up is the plus key.
    speech.mark()
    key("ctrl+Tab")
    speech.wait_for("Run", "Ctrl+Tab out of the pane")
    speech.mark()
    key("Tab", "Tab")
    spoken = speech.wait_for("Register 0", "Tab to register 0")
    if "spin button" not in spoken or "0" not in spoken.replace("Register 0", ""):
        fail("register 0 read as " + repr(spoken))
    speech.mark()
    key("Up")
    speech.wait_for("1", "Up on register 0")

    # A fault: announced at once, with its line.
    key("shift+Tab", "shift+Tab", "shift+Tab")
    speech.mark()
    type_text("1 FOO 0")
    key("ctrl+Tab")
    speech.wait_for("Run", "Ctrl+Tab to Run")
    speech.mark()
    key("space")
    speech.wait_for("(Line 1) Error:", "a faulty program run")

    # The addition (the fault left the focus on its line in the pane), run
    # to its end, then three steps with register 0 at 2.
    key("ctrl+a")
    for line in ("1 DEB 0 2 3", "2 INC 1 1", "3 END"):
        type_text(line)
        key("Return")
    key("ctrl+Tab")
    speech.mark()
    key("space")
    speech.wait_for("stopped at END after 4 steps", "a run of the addition")
    key("Tab")
    speech.wait_for("Reset", "Tab to Reset")
    key("space", "Tab")
    speech.wait_for("Register 0", "Tab to register 0")
    key("Up", "Up")
    speech.wait_for("2", "register 0 set to 2")
    key("shift+Tab", "shift+Tab")
    speech.wait_for("Step", "back to Step")
    speech.mark()
    key("space")
    speech.wait_for("line 1, DEB register 0: 2 to 1, go to line 2", "the first step")
    key("space")
    speech.wait_for("line 2, INC register 1, go to 1; register 1 is 3", "the second step")
    key("space")
    speech.wait_for("line 1, DEB register 0: 1 to 0, go to line 2", "the third step")

    # The status bar, on Orca's request (Insert+KP_Enter twice).
    speech.mark()
    key("Insert+KP_Enter", "Insert+KP_Enter")
    speech.wait_for("Step", "the status bar read")

    # The menus by their access keys. Qt gives Orca no object it reads as a
    # menu: a menu opens with its first item.
    alt_key("f", speech)
    speech.wait_for("New", "Alt+F")
    key("Escape", "Escape")

    # Help > About...: the box's words, its version among them, are read
    # with its OK button.
    alt_key("h", speech)
    speech.wait_for("Contents", "Alt+H")
    speech.mark()
    key("Up")
    speech.wait_for("About", "the last item of the Help menu")
    speech.mark()
    key("Return")
    spoken = speech.wait_for("Author: The Pelmora developers", "the About box")
    if not re.search(r"\bPelmora Version \d+\.\d+ Author:", spoken):
        fail("the About box read as " + repr(spoken))
    key("Return")


run(work)
