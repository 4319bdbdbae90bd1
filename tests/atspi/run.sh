#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the application on a virtual X server of its own with a private D-Bus session
# and accessibility bus, then works its panel through the bus with pyatspi.
# Then runs the Qt accessibility test there too, where changes are told to a
# live bridge. Exits 77 (skipped) when a tool it needs is missing.
# Usage: run.sh path/to/pelmora path/to/tst_accessibility
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
LAUNCHER=/usr/libexec/at-spi-bus-launcher
PYTHON=/usr/bin/python3

skip() {
    echo "accessibility bus test skipped: $*"
    exit 77
}
command -v Xvfb >/dev/null || skip "no Xvfb"
command -v dbus-run-session >/dev/null || skip "no dbus-run-session"
[ -x "$LAUNCHER" ] || skip "no $LAUNCHER"
"$PYTHON" -c "import pyatspi" 2>/dev/null || skip "no pyatspi for $PYTHON"

if [ "$1" != "--inside" ]; then
    APP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    TEST=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
    [ -x "$APP" ] && [ -x "$TEST" ] || { echo "accessibility bus test: no $1 or $2"; exit 1; }
    exec dbus-run-session -- "$HERE/run.sh" --inside "$APP" "$TEST"
fi
APP=$2
TEST=$3

WORK=$(mktemp -d)
PIDS=""
cleanup() {
    for pid in $PIDS; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$WORK"
}
trap cleanup EXIT

# Nothing of the user's own desktop or settings takes part.
mkdir -p "$WORK/home" "$WORK/config" "$WORK/data" "$WORK/cache" "$WORK/runtime"
chmod 700 "$WORK/runtime"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
export XDG_CACHE_HOME="$WORK/cache" XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GSETTINGS_BACKEND=memory
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE NO_AT_BRIDGE

# An X server of its own on a display it finds free itself, so that tests
# running alongside never race for one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
PIDS="$!"
for _ in $(seq 1 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
[ -s "$WORK/display" ] || { cat "$WORK/xvfb.log"; echo "accessibility bus test: no X server"; exit 1; }
export DISPLAY=":$(cat "$WORK/display")"

"$LAUNCHER" --launch-immediately >"$WORK/launcher.log" 2>&1 &
PIDS="$PIDS $!"
"$APP" >"$WORK/app.log" 2>&1 &
PIDS="$PIDS $!"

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
