#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Debian's Orca screen reader headless against the real application and
# checks what it says while a student works the window by keyboard alone:
# on a virtual X server of its own with a window manager, a private D-Bus
# session and accessibility bus, and Orca writing its speech into a log.
# Exits 77 (skipped) when a tool it needs is missing.
# Usage: [SCENARIO=NAME] run.sh path/to/pelmora
# NAME is a script of this folder (by default student, for student.py): what
# the student does and what Orca must say meanwhile.
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
TEST_NAME="screen reader test"
. "$HERE/../private_desktop.sh"
need_tools openbox xdotool orca

if [ "$1" != "--inside" ]; then
    rerun_in_session "$HERE/run.sh" "$1"
fi
APP=$2
SCENARIO=${SCENARIO:-student}
TEST_NAME="screen reader test $SCENARIO"

# Orca keeps its settings under the private home, and finds no other Orca
# on this bus. Its log is kept where KEEP_LOG asks, once Orca has ended.
start_work
trap 'stop_started; [ -z "${KEEP_LOG:-}" ] || cp "$WORK/orca.log" "$KEEP_LOG"; rm -rf "$WORK"' EXIT
start_x_server

openbox >"$WORK/openbox.log" 2>&1 &
started $!
"$LAUNCHER" --launch-immediately >"$WORK/launcher.log" 2>&1 &
started $!
"$PYTHON" "$HERE/orca_logged.py" "$WORK/orca.log" >"$WORK/orca.out" 2>&1 &
started $!

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
if ! "$PYTHON" "$HERE/$SCENARIO.py" "$WORK/orca.log" "$APP" "$WORK/files"; then
    echo "--- Orca's speech"
    grep -a "SPEECH OUTPUT" "$WORK/orca.log" || true
    echo "--- Orca's output"
    cat "$WORK/orca.out"
    exit 1
fi
