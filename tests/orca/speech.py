# SPDX-License-Identifier: GPL-3.0-or-later
"""What the screen reader scenarios share: Orca's speech read from its log
(what it would speak is each line "SPEECH OUTPUT: '...'"), keys sent as a
student types them, and the application started and ended around a
scenario.

A scenario is a script of its own that calls run(work), work(speech) being
what the student does; it is started as SCENARIO.py ORCA_LOG APPLICATION
WORK_FOLDER by run.sh.
"""
import os
import subprocess
import sys
import time

LOG, APP, WORK = sys.argv[1:4]
NAME = os.path.splitext(os.path.basename(sys.argv[0]))[0]
# A loaded machine delays every event on the bus; a phrase may take long.
PATIENCE = 30


def fail(message):
    print("screen reader test %s: %s" % (NAME, message))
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


def alt_key(letter, speech=None):
    """Alt+letter as a student types it, Alt going down first and heard
    (by speech, when given) before the letter: the bridge hands every key to
    Orca before the application gets it, and on a loaded machine two keys
    sent at once may reach the menu bar out of order."""
    if speech:
        speech.mark()
    subprocess.run(["xdotool", "keydown", "alt"], check=True)
    if speech:
        speech.wait_for("left alt", "Alt held")
    time.sleep(0.5)
    key(letter)
    subprocess.run(["xdotool", "keyup", "alt"], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=True)


def run(work):
    """Starts the application, lets the student work it, and ends it."""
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
    print("screen reader test %s: passed" % NAME)
