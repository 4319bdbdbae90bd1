#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the application on a virtual X server of its own with a private D-Bus session
# and accessibility bus, then works its panel through the bus with pyatspi.
# Then runs the Qt accessibility test there too, where changes are told to a
# live bridge. Exits 77 (skipped) when a tool it needs is missing.
# Usage: run.sh path/to/pelmora path/to/tst_accessibility
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
TEST_NAME="accessibility bus test"
. "$HERE/../private_desktop.sh"
need_tools

if [ "$1" != "--inside" ]; then
    rerun_in_session "$HERE/run.sh" "$1" "$2"
fi
APP=$2
TEST=$3

start_work
trap 'stop_started; rm -rf "$WORK"' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_x_server

"$LAUNCHER" --launch-immediately >"$WORK/launcher.log" 2>&1 &
started $!
"$APP" >"$WORK/app.log" 2>&1 &
started $!

if ! "$PYTHON" "$HERE/panel_on_the_bus.py"; then
    echo "--- application output"
    cat "$WORK/app.log"
    echo "--- bus launcher output"
    cat "$WORK/launcher.log"
    exit 1
fi

# No test may skip here: this is the platform they wait for.
if ! "$TEST" >"$WORK/test.log" 2>&1 || grep -q '^SKIP' "$WORK/test.log"; then
    cat "$WORK/test.log"
    exit 1
fi
echo "accessibility test with a live bridge: passed"
