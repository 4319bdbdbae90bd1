# SPDX-License-Identifier: GPL-3.0-or-later
"""Going back through a run by keyboard: two steps taken, one undone with
Step Back (Shift+F6), and what it did heard again.

Usage: history.py ORCA_LOG APPLICATION WORK_FOLDER
"""
from speech import key, run, type_text


def work(speech):
    speech.wait_for("Program", "the window opening with the focus in the program pane")

    # Register 0 starts at 0: two INCs take it to 2.
    for line in ("1 INC 0 2", "2 INC 0 3", "3 END"):
        type_text(line)
        key("Return")
    key("ctrl+Tab")
    speech.wait_for("Run", "Ctrl+Tab to Run")
    # Step is off until a load: Tab goes on to Reset, and back to Step.
    key("Tab")
    speech.wait_for("Reset", "Tab to Reset")
    key("space", "shift+Tab")
    speech.wait_for("Step", "back to Step")
    speech.mark()
    key("space")
    speech.wait_for("line 1, INC register 0, go to 2; register 0 is 1", "the first step")
    key("space")
    speech.wait_for("line 2, INC register 0, go to 3; register 0 is 2", "the second step")

    speech.mark()
    key("shift+F6")
    speech.wait_for("back to step 1, line 1, INC register 0; register 0 is 1", "Step Back")
    speech.mark()
    key("shift+F6")
    speech.wait_for("back to step 0, the start", "Step Back to the start")

    # Go to Step: the field named by its prompt, the current step in it read
    # whole and selected.
    speech.mark()
    key("ctrl+shift+g")
    speech.wait_for("Step (0 to 2): text", "Go to Step")
    speech.wait_for("0 selected", "the current step in Go to Step")
    key("Escape")


run(work)
