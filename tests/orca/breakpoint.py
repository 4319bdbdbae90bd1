# SPDX-License-Identifier: GPL-3.0-or-later
"""A breakpoint by keyboard: F9 on a line of the pane, a run that stops
before that line, and Run again to the end.

Usage: breakpoint.py ORCA_LOG APPLICATION WORK_FOLDER
"""
from speech import key, run, type_text


def work(speech):
    speech.wait_for("Program", "the window opening with the focus in the program pane")

    # The addition with both registers empty: line 1 goes straight to END.
    for line in ("1 DEB 0 2 3", "2 INC 1 1", "3 END"):
        type_text(line)
        key("Return")
    key("Up")
    speech.mark()
    key("F9")
    speech.wait_for("breakpoint set at line 3", "F9 on line 3")

    key("ctrl+Tab")
    speech.wait_for("Run", "Ctrl+Tab to Run")
    speech.mark()
    key("space")
    speech.wait_for("breakpoint at line 3", "the run stopping before line 3")
    speech.mark()
    key("space")
    speech.wait_for("stopped at END after 2 steps", "the run going on to the end")


run(work)
