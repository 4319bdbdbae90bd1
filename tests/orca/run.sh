#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs Debian's Orca screen reader headless against the real application and
# checks what it says while a student works the window by keyboard alone:
# on a virtual X server of its own with a window manager, a private D-Bus
# session and accessibility bus, and Orca writing its speech into a log.
# Exits 77 (skipped) when a tool it needs is missing.
# Usage: run.sh path/to/pelmora
set -eu
HERE=$(cd "$(dirname "$0")" && pwd)
LAUNCHER=/usr/libexec/at-spi-bus-launcher
PYTHON=/usr/bin/python3

skip() {
    echo "screen reader test skipped: $*"
    exit 77
}
for tool in Xvfb dbus-run-session openbox xdotool orca; do
    command -v "$tool" >/dev/null || skip "no $tool"
done
[ -x "$LAUNCHER" ] || skip "no $LAUNCHER"
"$PYTHON" -c "import pyatspi" 2>/dev/null || skip "no pyatspi for $PYTHON"

if [ "$1" != "--inside" ]; then
    APP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    [ -x "$APP" ] || { echo "screen reader test: no application at $1"; exit 1; }
    exec dbus-run-session -- "$HERE/run.sh" --inside "$APP"
fi
APP=$2

WORK=$(mktemp -d)
PIDS=""
# Ends what this script started, the last started first, and waits for each.
cleanup() {
    for pid in $PIDS; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $PIDS; do
        wait "$pid" 2>/dev/null || true
    done
    [ -n "${KEEP_LOG:-}" ] && cp "$WORK/orca.log" "$KEEP_LOG"; rm -rf "$WORK"
}
trap cleanup EXIT
trap 'exit 1' INT TERM
started() { PIDS="$1 $PIDS"; }

# Nothing of the user's own desktop or settings takes part: Orca keeps its
# settings under this HOME, and finds no other Orca on this bus.
mkdir -p "$WORK/home" "$WORK/config" "$WORK/data" "$WORK/cache" "$WORK/runtime"
chmod 700 "$WORK/runtime"
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/data"
export XDG_CACHE_HOME="$WORK/cache" XDG_RUNTIME_DIR="$WORK/runtime" QT_QPA_PLATFORM=xcb
export GSETTINGS_BACKEND=memory
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE NO_AT_BRIDGE

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
started $!
for _ in $(seq 1 100); do
    [ -s "$WORK/display" ] && break
    sleep 0.1
done
[ -s "$WORK/display" ] || { cat "$WORK/xvfb.log"; echo "screen reader test: no X server"; exit 1; }
export DISPLAY=":$(cat "$WORK/display")"

openbox >"$WORK/openbox.log" 2>&1 &
started $!
"$LAUNCHER" --launch-immediately >"$WORK/launcher.log" 2>&1 &
started $!
"$PYTHON" "$HERE/orca_logged.py" "$WORK/orca.log" >"$WORK/orca.out" 2>&1 &
started $!

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
if ! "$PYTHON" "$HERE/student.py" "$WORK/orca.log" "$APP" "$WORK/files"; then
    echo "--- Orca's speech"
    grep -a "SPEECH OUTPUT" "$WORK/orca.log" || true
    echo "--- Orca's output"
    cat "$WORK/orca.out"
    exit 1
fi
