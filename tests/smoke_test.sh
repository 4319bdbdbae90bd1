#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Uses the real application on a real X server as a student would: it starts,
# its window maps as "Pelmora - Untitled", a program typed into the pane,
# copied and pasted with the Edit keys, changed through Go To Line and saved
# with Ctrl+S through the real save dialog lands on disk byte for byte and
# renames the window, the dialogs reached through the menu bar by keyboard
# carry their own titles, and Ctrl+Q ends it with exit code 0. Titles are
# checked as the window manager reads them (_NET_WM_NAME). Started with
# that file, it opens it, even by a name that is not UTF-8; started with a
# missing file, it reports it in a box over an Untitled window. With a German locale the window and its
# dialogs speak German.
# Usage (under xvfb-run or any X display): smoke_test.sh path/to/pelmora
set -eu
APP=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
[ -x "$APP" ] || { echo "smoke test: no application at $1"; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "smoke test: no X display"; exit 1; }

WORK=$(mktemp -d)
APP_PID=""
cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

. "$(dirname "$0")/private_desktop.sh"
private_home "$WORK"
mkdir "$WORK/files"

fail() {
    echo "smoke test: $*"
    exit 1
}

# The id of the visible window titled exactly $1, waiting up to 20 seconds.
# A search fails outright when a window goes away while it looks (as the save
# dialog does), so it is tried again rather than left to wait by itself.
window() {
    for _ in $(seq 1 200); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.1
    done
}

# Fails unless window $1's title, as window managers show it, is exactly $2.
title_is() {
    shown=$(xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME([A-Z0-9_]*) = "\(.*\)"$/\1/p')
    [ "$shown" = "$2" ] || fail "window title \"$shown\", not \"$2\""
}

# Opens menu number $1 of the menu bar (0 is File) from the keyboard and
# chooses its item number $2 (1 is the first; separators do not count).
# The menus are File, Edit, Options, Debug and Help.
choose() {
    xdotool key alt
    sleep 0.3
    i=0
    while [ "$i" -lt "$1" ]; do xdotool key Right; i=$((i + 1)); done
    i=0
    while [ "$i" -lt "$2" ]; do xdotool key Down; i=$((i + 1)); done
    xdotool key Return
}

# Chooses menu $1's item $2, expects a dialog titled $3 and closes it with
# key $4.
dialog_titled() {
    focus "$MAIN"
    choose "$1" "$2"
    id=$(window "$3")
    [ -n "$id" ] || fail "no dialog titled \"$3\""
    title_is "$id" "$3"
    focus "$id"
    xdotool key "$4"
}

# Gives the keyboard to window $1; without a window manager nobody else does.
focus() {
    timeout 10 xdotool windowfocus --sync "$1" || fail "could not focus window $1"
}

cd "$WORK/files"
"$APP" >"$WORK/app.log" 2>&1 &
APP_PID=$!

MAIN=$(window "Pelmora - Untitled")
[ -n "$MAIN" ] || { cat "$WORK/app.log"; fail "no window titled \"Pelmora - Untitled\""; }
title_is "$MAIN" "Pelmora - Untitled"
focus "$MAIN"
xdotool type --delay 30 "1 INC 0 2"
xdotool key Return
xdotool type --delay 30 "2 END"
xdotool key Return
# A comment holding a no-break space, which the copy must keep.
xdotool type --delay 30 "#"
xdotool key nobreakspace
xdotool type --delay 30 "x"
xdotool key ctrl+a ctrl+c ctrl+End Return ctrl+v

# Line 5 is the pasted "2 END": Go To Line selects it, and typing replaces
# it. Return answers OK even with the Cancel button focused.
choose 1 5
GOTO=$(window "Go To Line")
[ -n "$GOTO" ] || fail "Edit > Go to line... showed no dialog"
title_is "$GOTO" "Go To Line"
focus "$GOTO"
xdotool type --delay 30 "5"
xdotool key Tab Return
focus "$MAIN"
xdotool type --delay 30 "5 END"

dialog_titled 2 2 "Set Sepped" Escape
dialog_titled 4 2 "About Pelmora" Return

focus "$MAIN"
xdotool key ctrl+s
DIALOG=$(window "Save As")
[ -n "$DIALOG" ] || fail "Ctrl+S showed no save dialog"
title_is "$DIALOG" "Save As"
focus "$DIALOG"
# The name field has the focus; replace the suggested name with a full path.
xdotool key ctrl+a
# The name holds "[*]", which the title must show as it is.
xdotool type --delay 10 "$WORK/files/smoke[*].plm"
xdotool key Return

MAIN=$(window 'Pelmora - smoke\[\*\]\.plm')
[ -n "$MAIN" ] || fail "the window was not renamed after the save"
title_is "$MAIN" "Pelmora - smoke[*].plm"
printf '1 INC 0 2\n2 END\n#\302\240x\n1 INC 0 2\n5 END\n#\302\240x' >"$WORK/expected"
cmp "$WORK/expected" "$WORK/files/smoke[*].plm" || fail "the saved file differs from what was typed"

# Ends the application $APP_PID with Ctrl+Q in window $1; it must exit with 0.
quit_app() {
    focus "$1"
    xdotool key ctrl+q
    for _ in $(seq 1 100); do
        kill -0 "$APP_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$APP_PID" 2>/dev/null && fail "Ctrl+Q did not end the application"
    status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    [ "$status" -eq 0 ] || { cat "$WORK/app.log"; fail "exit code $status, not 0"; }
}

quit_app "$MAIN"

"$APP" "smoke[*].plm" >"$WORK/app.log" 2>&1 &
APP_PID=$!
MAIN=$(window 'Pelmora - smoke\[\*\]\.plm')
[ -n "$MAIN" ] || { cat "$WORK/app.log"; fail "the file given on the command line was not opened"; }
quit_app "$MAIN"

"$APP" missing.plm >"$WORK/app.log" 2>&1 &
APP_PID=$!
MAIN=$(window "Pelmora - Untitled")
[ -n "$MAIN" ] || { cat "$WORK/app.log"; fail "a missing file gave no Untitled window"; }
# The other visible window of the application: the message box.
others() {
    xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null | grep -vx "$MAIN" || true
}
BOX=""
for _ in $(seq 1 100); do
    BOX=$(others | head -n 1)
    [ -n "$BOX" ] && break
    sleep 0.1
done
[ -n "$BOX" ] || fail "a missing file was not reported"
focus "$BOX"
xdotool key Return
# Ctrl+Q reaches the window only once the box is gone.
for _ in $(seq 1 100); do
    [ -z "$(others)" ] && break
    sleep 0.1
done
[ -z "$(others)" ] || fail "Return did not close the message box"
quit_app "$MAIN"

# A name in Latin-1, not UTF-8, opens from the command line and Ctrl+S
# saves back to the same bytes.
LATIN1=$(printf 'Jos\351.plm')
printf '1 END\n' >"$LATIN1"
"$APP" "$LATIN1" >"$WORK/app.log" 2>&1 &
APP_PID=$!
MAIN=$(window 'Pelmora - Jos.xE9\.plm')
[ -n "$MAIN" ] || { cat "$WORK/app.log"; fail "a name that is not UTF-8 was not opened"; }
focus "$MAIN"
xdotool key ctrl+End
xdotool type --delay 30 "2 END"
xdotool key Return ctrl+s
printf '1 END\n2 END\n' >"$WORK/expected"
for _ in $(seq 1 100); do
    cmp -s "$WORK/expected" "$LATIN1" && break
    sleep 0.1
done
cmp "$WORK/expected" "$LATIN1" || fail "a name that is not UTF-8 was not saved back"
quit_app "$MAIN"

LANG=de_DE.UTF-8 "$APP" >"$WORK/app.log" 2>&1 &
APP_PID=$!
MAIN=$(window "Pelmora - Unbenannt")
[ -n "$MAIN" ] || { cat "$WORK/app.log"; fail "with LANG=de_DE.UTF-8 no window titled \"Pelmora - Unbenannt\""; }
dialog_titled 2 2 "Geschwindigkeit" Escape
dialog_titled 1 5 "Gehe zu Zeile" Escape
quit_app "$MAIN"
echo "smoke test: passed"
