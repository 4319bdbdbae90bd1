# SPDX-License-Identifier: GPL-3.0-or-later
"""The first lesson as the README tells it for the keyboard: registers 0 and
1 set, the addition run and its result heard, the listing read by arrows,
both ways of DEB stepped with F6 after F7, a long run that stays quiet until
its end, and a fault.

Usage: lesson.py ORCA_LOG APPLICATION WORK_FOLDER
"""
import time

from speech import alt_key, fail, key, run, type_text

ADDITION = ("1 DEB 0 2 3", "2 INC 1 1", "3 END")
# 110 steps: register 6 moved to register 0 and back, four times.
LONG_RUN = ("1 DEB 4 2 6", "2 DEB 6 3 4", "3 INC 0 2", "4 DEB 0 5 1", "5 INC 6 4", "6 END")


def type_program(lines):
    key("ctrl+a")
    for line in lines:
        type_text(line)
        key("Return")


def phrases(speech):
    """What Orca said other than the echo of a key."""
    speech.read()
    return [s for s in speech.heard if len(s.split()) > 1 or s[:1].isdigit()]


def work(speech):
    speech.wait_for("Program", "the window opening with the focus in the program pane")
    type_program(ADDITION)

    # Registers 0 and 1 set to 2 and 3.
    key("ctrl+Tab")
    speech.wait_for("Run", "Ctrl+Tab out of the pane")
    speech.mark()
    key("Tab", "Tab")
    speech.wait_for("Register 0", "Tab to register 0")
    key("Up", "Up")
    speech.wait_for("2", "register 0 set to 2")
    speech.mark()
    key("Tab")
    speech.wait_for("Register 1", "Tab to register 1")
    # 2 again, just after register 0's 2: Orca drops a value equal to the
    # last it spoke, so the window says it.
    speech.mark()
    key("Up")
    speech.wait_for("2", "register 1 set to 2")
    key("Up")
    speech.wait_for("3", "register 1 set to 3")

    # The addition run by its key, and the result heard.
    speech.mark()
    key("F5")
    speech.wait_for("Running", "F5")
    speech.wait_for("stopped at END after 6 steps; register 0 is 0, register 1 is 5",
                    "the end of the addition")

    # The listing by arrows, eight registers on from register 1: it stands
    # on the line the run ended on.
    speech.mark()
    key(*["Tab"] * 9)
    speech.wait_for("Program listing", "Tab to the listing")
    speech.wait_for("line 3, END", "the listing's current line")
    speech.mark()
    key("Up")
    speech.wait_for("line 2, INC register 1, go to 1", "Up in the listing")
    speech.mark()
    key("Home")
    speech.wait_for("line 1, DEB register 0, go to 2 or 3", "Home in the listing")
    # Where am I: the line again.
    speech.mark()
    key("KP_Enter")
    speech.wait_for("line 1, DEB register 0, go to 2 or 3", "where am I in the listing")

    # All registers, then both ways of DEB, a step at a time.
    speech.mark()
    key("F8")
    speech.wait_for("register 0 is 0, register 1 is 5, register 2 is 2", "F8")
    speech.mark()
    key(*["shift+Tab"] * 10)
    speech.wait_for("Register 0", "back to register 0")
    key("Up")
    speech.wait_for("1", "register 0 set to 1")
    speech.mark()
    key("F7")
    speech.wait_for("reset: at line 1", "F7")
    for said in (
        "line 1, DEB register 0: 1 to 0, go to line 2",
        "line 2, INC register 1, go to 1; register 1 is 6",
        "line 1, DEB register 0 is empty: go to line 3",
        "line 3, END; stopped at END after 4 steps; register 0 is 0, register 1 is 6",
    ):
        speech.mark()
        key("F6")
        speech.wait_for(said, "F6")

    # A long run, quicker, with the focus on the listing: nothing between
    # its start and its end.
    alt_key("o")
    speech.wait_for("Sound Effects", "Alt+O")
    speech.mark()
    key("p")
    speech.wait_for("Delay when playing, in thousandths of a second", "the Set Speed dialog")
    # The shown delay whole, and that typing replaces it.
    speech.wait_for("330 selected", "the shown delay")
    # A refused value is said, though the dialog shows nothing of it.
    type_text("0")
    speech.mark()
    key("Return")
    speech.wait_for("enter a number greater than 0", "a delay of 0")
    key("ctrl+a")
    type_text("20")
    speech.mark()
    key("Return")
    speech.wait_for("Program", "back to the pane")
    type_program(LONG_RUN)
    key("ctrl+Tab")
    speech.wait_for("Run", "Ctrl+Tab to Run")
    key(*["Tab"] * 12)
    speech.wait_for("Program listing", "Tab to the listing")
    speech.mark()
    key("F5")
    speech.wait_for("stopped at END after 110 steps; register 4 is 0", "the long run's end")
    time.sleep(3)
    said = phrases(speech)
    if len(said) > 2:
        fail("the long run said more than its start and end: %s" % said)

    # A fault: back to the pane past the registers, Reset and Run.
    speech.mark()
    key(*["shift+Tab"] * 13)
    speech.wait_for("Program", "back to the pane")
    type_program(("1 FOO 0",))
    speech.mark()
    key("F5")
    speech.wait_for("(Line 1) Error: Invalid Operation", "a faulty program run")


run(work)
