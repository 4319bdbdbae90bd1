# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the tests that start the real application: a home and desktop
# of their own and, for those that reach it through the accessibility bus,
# their tools, a D-Bus session, a virtual X server and the processes they
# start. TEST_NAME names the test in what these functions say.

LAUNCHER=/usr/libexec/at-spi-bus-launcher
PYTHON=/usr/bin/python3

# Makes folder $1 hold a home, the XDG folders and a runtime folder, and
# points the environment at them: nothing of the user's own desktop or
# settings takes part. The texts are English as written, whatever the
# user's language, unless a start asks for another.
private_home() {
    mkdir -p "$1/home" "$1/config" "$1/data" "$1/cache" "$1/runtime"
    chmod 700 "$1/runtime"
    export HOME="$1/home" XDG_CONFIG_HOME="$1/config" XDG_DATA_HOME="$1/data"
    export XDG_CACHE_HOME="$1/cache" XDG_RUNTIME_DIR="$1/runtime" QT_QPA_PLATFORM=xcb
    unset XDG_CURRENT_DESKTOP DESKTOP_SESSION QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE
    export LANG=C.UTF-8
    unset LANGUAGE LC_ALL LC_MESSAGES
}

# Ends the test as skipped (exit code 77) for the reason $*.
skip() {
    echo "$TEST_NAME skipped: $*"
    exit 77
}

# Skips the test unless Xvfb, dbus-run-session, the commands $@, the
# accessibility bus launcher and pyatspi are all here.
need_tools() {
    for tool in Xvfb dbus-run-session "$@"; do
        command -v "$tool" >/dev/null || skip "no $tool"
    done
    [ -x "$LAUNCHER" ] || skip "no $LAUNCHER"
    "$PYTHON" -c "import pyatspi" 2>/dev/null || skip "no pyatspi for $PYTHON"
}

# Runs script $1 again in a D-Bus session of its own, with --inside before
# the programs $2...: each must be there, and is passed by its absolute path.
rerun_in_session() {
    script=$1
    shift
    # Each program in turn leaves the front of the list and joins its end.
    for program; do
        [ -x "$program" ] || { echo "$TEST_NAME: no program at $program"; exit 1; }
        set -- "$@" "$(cd "$(dirname "$program")" && pwd)/$(basename "$program")"
        shift
    done
    exec dbus-run-session -- "$script" --inside "$@"
}

# A work folder of the test's own in WORK holding a private home, on a
# desktop with no settings of its own and an accessibility bridge allowed.
# The processes the test starts are told with started; an interruption
# still runs the test's EXIT trap.
start_work() {
    WORK=$(mktemp -d)
    PIDS=""
    trap 'exit 1' INT TERM
    private_home "$WORK"
    export GSETTINGS_BACKEND=memory
    unset NO_AT_BRIDGE
}

# Process $1 is to be ended with the test, before those started earlier.
started() {
    PIDS="$1 $PIDS"
}

# Ends the processes the test started, the last started first, and waits
# for each: five seconds for all to end, then those left are killed.
stop_started() {
    for pid in $PIDS; do
        kill "$pid" 2>/dev/null || true
    done
    for _ in $(seq 1 50); do
        alive=""
        for pid in $PIDS; do
            kill -0 "$pid" 2>/dev/null && alive="$alive $pid"
        done
        [ -z "$alive" ] && break
        sleep 0.1
    done
    for pid in $alive; do
        kill -KILL "$pid" 2>/dev/null || true
    done
    for pid in $PIDS; do
        wait "$pid" 2>/dev/null || true
    done
}

# Starts a virtual X server on a display it finds free itself, so that tests
# running alongside never race for one, and points DISPLAY at it; it stays
# up when its last client leaves rather than resetting.
start_x_server() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 3>"$WORK/display" \
        2>"$WORK/xvfb.log" &
    started $!
    for _ in $(seq 1 100); do
        [ -s "$WORK/display" ] && break
        sleep 0.1
    done
    [ -s "$WORK/display" ] || { cat "$WORK/xvfb.log"; echo "$TEST_NAME: no X server"; exit 1; }
    export DISPLAY=":$(cat "$WORK/display")"
}
