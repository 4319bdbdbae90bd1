# SPDX-License-Identifier: GPL-3.0-or-later
"""Works the application by keyboard as a blind student would, with Orca
running, and checks what Orca says: what it would speak is each line
"SPEECH OUTPUT: '...'" of its log.

Usage: student.py ORCA_LOG APPLICATION WORK_FOLDER
"""
import os
import subprocess
import sys
import time

LOG, APP, WORK = sys.argv[1:4]
# A loaded machine delays every event on the bus; a phrase may take long.
PATIENCE = 30


def fail(message):
    print("screen reader test: " + message)
    sys.exit(1)


class Speech:
    """What Orca has said, read from its log as it grows."""

    def __init__(self, path):
        self.path = path
        self.seen = 0
        self.heard = []

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.seen)
                text = log.read()
        except FileNotFoundError:
            return
        # Only whole lines; the rest is read next time.
        end = text.rfind("\n") + 1
        self.seen += len(text[:end].encode("utf-8"))
        for line in text[:end].splitlines():
            marker = "SPEECH OUTPUT: '"
            if marker in line:
                spoken = line.split(marker, 1)[1]
                self.heard.append(spoken[: spoken.rfind("'")])

    def mark(self):
        """Forgets what was said so far: only what follows counts."""
        self.read()
        self.heard = []

    def wait_for(self, phrase, what):
        deadline = time.monotonic() + PATIENCE
        while time.monotonic() < deadline:
            self.read()
            for spoken in self.heard:
                if phrase in spoken:
                    return spoken
            time.sleep(0.2)
        fail('%s: Orca never said "%s"; it said %s' % (what, phrase, self.heard))


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "150"] + list(keys), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def main():
    speech = Speech(LOG)
    speech.wait_for("Screen reader on.", "start-up")
    os.makedirs(WORK, exist_ok=True)
    app = subprocess.Popen([APP], cwd=WORK, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        work(speech)
    finally:
        app.terminate()
        try:
            app.wait(10)
        except subprocess.TimeoutExpired:
            app.kill()
            app.wait()
    print("screen reader test: passed")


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
    speech.wait_for("line 1, DEB register 0, go to 2 or 3; register 0 is 1", "the first step")
    key("space")
    speech.wait_for("line 2, INC register 1, go to 1; register 1 is 3", "the second step")
    key("space")
    speech.wait_for("line 1, DEB register 0, go to 2 or 3; register 0 is 0", "the third step")

    # The status bar, on Orca's request (Insert+KP_Enter twice).
    speech.mark()
    key("Insert+KP_Enter", "Insert+KP_Enter")
    speech.wait_for("Step", "the status bar read")

    # The menus by their access keys.
    # Alt goes down first and is heard before F: the bridge hands every key
    # to Orca before the application gets it, and on a loaded machine two
    # keys sent at once may reach the menu bar out of order.
    speech.mark()
    subprocess.run(["xdotool", "keydown", "alt"], check=True)
    speech.wait_for("left alt", "Alt held")
    time.sleep(0.5)
    key("f")
    subprocess.run(["xdotool", "keyup", "alt"], check=True)
    speech.wait_for("New", "Alt+F")
    key("Escape", "Escape")


main()
