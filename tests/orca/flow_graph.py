# SPDX-License-Identifier: GPL-3.0-or-later
"""The flow graph by keyboard: the addition loaded, the Flow Graph window
opened, the graph reached with Tab and its first node heard as a sentence,
its arrows walked by Right, Left and E, then the list of all nodes in line
order.

Usage: flow_graph.py ORCA_LOG APPLICATION WORK_FOLDER
"""
import time

from speech import key, run, type_text

DEB = "line 1, DEB register 0: if not empty go to line 2, else line 3"
INC = "line 2, INC register 1: go to line 1"


def work(speech):
    speech.wait_for("Program", "the window opening with the focus in the program pane")
    for line in ("1 DEB 0 2 3", "2 INC 1 1", "3 END"):
        type_text(line)
        key("Return")
    key("ctrl+Tab")
    speech.wait_for("Run", "Ctrl+Tab to Run")
    speech.mark()
    key("space")
    speech.wait_for("stopped at END", "a run of the addition")

    speech.mark()
    key("ctrl+shift+f")
    speech.wait_for("Flow Graph", "the Flow Graph window opening")
    speech.mark()
    key("Tab")
    speech.wait_for(DEB, "Tab to the graph, on line 1")
    speech.mark()
    key("Right")
    speech.wait_for(INC, "Right along the arrow to line 2")
    speech.mark()
    key("Left")
    speech.wait_for(DEB, "Left back to line 1")
    speech.mark()
    key("e")
    speech.wait_for("line 3, END", "E along the empty-register arrow")
    # The list opens beside the graph; on a loaded machine it may take a
    # moment to be there for Tab.
    key("ctrl+l")
    time.sleep(1)
    speech.mark()
    key("Tab")
    speech.wait_for("Nodes in line order", "Tab to the list of nodes")
    speech.mark()
    key("Down", "Down")
    speech.wait_for(INC, "Down the list of nodes")


run(work)
