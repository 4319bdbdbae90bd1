#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the application against a window of the same size with a menu
# bar and one line of text, which pays what any window with text pays before
# the application's own work: the time from launch until the window is
# mapped, and the peak memory once it is idle, each the median of RUNS starts
# on a private X server. The goal is at most 1.4 times its time and 1.2 times
# its memory. A bare Qt window is measured alongside.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -eu
BUILD=${1:-build}
RUNS=${2:-15}
if [ -z "${PELMORA_STARTUP_INNER:-}" ]; then
    PELMORA_STARTUP_INNER=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$0" "$@"
fi
export XDG_RUNTIME_DIR=$(mktemp -d)
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

now_ms() { date +%s%3N; }

# measure PROGRAM TITLE: prints "milliseconds-to-map peak-kB"
measure() {
    start=$(now_ms)
    "$1" >"$XDG_RUNTIME_DIR/log" 2>&1 &
    pid=$!
    # xdotool's own --sync polls only twice a second: poll faster here.
    until xdotool search --onlyvisible --name "$2" >/dev/null 2>&1; do
        if ! kill -0 $pid 2>/dev/null; then
            echo "$1 ended before its window showed:" >&2
            cat "$XDG_RUNTIME_DIR/log" >&2
            exit 1
        fi
        sleep 0.02
    done
    mapped=$(now_ms)
    sleep 0.5
    peak=$(awk '/VmHWM/ {print $2}' /proc/$pid/status)
    kill $pid
    wait $pid 2>/dev/null || true
    echo "$((mapped - start)) $peak"
}

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }

run() {
    i=0
    : >"$XDG_RUNTIME_DIR/$3"
    while [ $i -lt "$RUNS" ]; do
        measure "$1" "$2" >>"$XDG_RUNTIME_DIR/$3"
        i=$((i + 1))
    done
}

# Alternate the two so that both see the same machine load.
run "$BUILD/bench/bare_window" "Bare window" bare
run "$BUILD/bench/text_window" "Text window" text
run "$BUILD/app/pelmora" "Pelmora - Untitled" app
run "$BUILD/bench/bare_window" "Bare window" bare2
cat "$XDG_RUNTIME_DIR/bare2" >>"$XDG_RUNTIME_DIR/bare"

bare_ms=$(cut -d' ' -f1 "$XDG_RUNTIME_DIR/bare" | median)
bare_kb=$(cut -d' ' -f2 "$XDG_RUNTIME_DIR/bare" | median)
text_ms=$(cut -d' ' -f1 "$XDG_RUNTIME_DIR/text" | median)
text_kb=$(cut -d' ' -f2 "$XDG_RUNTIME_DIR/text" | median)
app_ms=$(cut -d' ' -f1 "$XDG_RUNTIME_DIR/app" | median)
app_kb=$(cut -d' ' -f2 "$XDG_RUNTIME_DIR/app" | median)
echo "start-up to window mapped: text window ${text_ms} ms, Pelmora ${app_ms} ms," \
    "ratio $(echo "scale=2; $app_ms / $text_ms" | bc) (goal 1.4)"
echo "peak memory when idle:     text window ${text_kb} kB, Pelmora ${app_kb} kB," \
    "ratio $(echo "scale=2; $app_kb / $text_kb" | bc) (goal 1.2)"
echo "against a bare window (${bare_ms} ms, ${bare_kb} kB):" \
    "time ratio $(echo "scale=2; $app_ms / $bare_ms" | bc)," \
    "memory ratio $(echo "scale=2; $app_kb / $bare_kb" | bc)"
