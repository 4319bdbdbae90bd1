#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Uses the Debian package as an installed copy without installing it: the
# extracted pelmora-run runs an example, the extracted pelmora starts
# offscreen and reads its pictures from the extracted tree, and on an X
# server (when DISPLAY is set) loads the extracted sound library at its first
# sound; lintian then reports no error. Needs strace for the file look-ups.
#   package_test.sh pelmora_VERSION_ARCH.deb
set -eu
# The application runs on a session bus of the test's own: with none, it
# would start one through dbus-launch, which outlives it and which strace -f
# would then wait for until the X server ends.
if [ "${PACKAGE_TEST_BUS:-}" != own ] && command -v dbus-run-session >/dev/null; then
    PACKAGE_TEST_BUS=own exec dbus-run-session -- "$0" "$@"
fi
DEB=$(realpath "$1")
WORK=$(mktemp -d)
STRACE_PID=""
cleanup() {
    [ -n "$STRACE_PID" ] && kill $(pgrep -P "$STRACE_PID") 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT
fail() {
    echo "package test: $*"
    exit 1
}

dpkg-deb -x "$DEB" "$WORK/root"
# No maintainer scripts: the MIME, desktop and icon caches are updated by
# their own packages' triggers, and removing the package leaves nothing.
control=$(dpkg-deb --ctrl-tarfile "$DEB" | tar -t | sort | tr '\n' ' ')
[ "$control" = "./control ./md5sums " ] || fail "unexpected control files: $control"
USR=$WORK/root/usr
EXAMPLE=$USR/share/doc/pelmora/examples/addition.plm
VERSION=$(dpkg-deb -f "$DEB" Version)

# Nothing of the user's own desktop takes part.
mkdir -p "$WORK/home" "$WORK/runtime"
chmod 700 "$WORK/runtime"
export HOME="$WORK/home" XDG_RUNTIME_DIR="$WORK/runtime" XDG_CONFIG_HOME="$WORK/home/config"

out=$("$USR/bin/pelmora-run" --registers 2,3 "$EXAMPLE")
[ "$out" = "registers: 0 5 0 0 0 0 0 0 0 0
steps: 6" ] || fail "pelmora-run gave: $out"
# The three programs speak alike: the same version options, and the same
# complaint about an unknown option, which the window's program makes
# without a display.
for program in pelmora pelmora-run pelmora-check; do
    for option in --version -v; do
        [ "$("$USR/bin/$program" $option)" = "$program $VERSION" ] || fail "$program $option"
    done
    code=0
    err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$USR/bin/$program" --bogus 2>&1 >/dev/null) ||
        code=$?
    [ "$code" = 64 ] || fail "$program --bogus exits $code, not 64"
    [ "$err" = "$program: unknown option '--bogus'
Try '$program --help'." ] || fail "$program --bogus says: $err"
done
for n in 0 1 2 3; do
    [ -f "$USR/share/pelmora/resources/sound$n.mp3" ] || fail "sound$n.mp3 is not in the package"
done
for language in de es fr it pt_BR; do
    [ -f "$USR/share/pelmora/resources/$language/bkgrnd.gif" ] ||
        fail "the $language pictures are not in the package"
done

# Starts the extracted pelmora on the example under strace, which logs every
# file it opens to $WORK/$1.log; the application's id is left in APP_PID.
start() {
    log=$WORK/$1.log
    shift
    strace -f -qq -e trace=openat -o "$log" "$@" "$USR/bin/pelmora" "$EXAMPLE" \
        >"$WORK/app.out" 2>&1 &
    STRACE_PID=$!
    APP_PID=""
    for _ in $(seq 1 50); do
        APP_PID=$(pgrep -P "$STRACE_PID" || true)
        [ -n "$APP_PID" ] && return
        sleep 0.1
    done
    fail "pelmora did not start"
}
# Ends the application, then strace: ten seconds for both to end by
# themselves, then strace and whatever it still traces are killed.
stop() {
    kill -0 "$APP_PID" 2>/dev/null || { cat "$WORK/app.out"; fail "pelmora ended by itself"; }
    kill "$APP_PID"
    for _ in $(seq 1 100); do
        kill -0 "$STRACE_PID" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$STRACE_PID" 2>/dev/null; then
        kill -KILL $(pgrep -P "$STRACE_PID") "$STRACE_PID" 2>/dev/null || true
    fi
    wait "$STRACE_PID" 2>/dev/null || true
    STRACE_PID=""
}
# Whether the log $1 shows a successful opening of the file $2.
opened() {
    grep -F "\"$2\"" "$1" | grep -qv ' = -1 '
}

start offscreen env QT_QPA_PLATFORM=offscreen
sleep 3
stop
opened "$WORK/offscreen.log" "$USR/share/pelmora/resources/bkgrnd.gif" ||
    fail "pelmora did not read its pictures from the extracted tree"

if [ -n "${DISPLAY:-}" ] && command -v xdotool >/dev/null; then
    start x11 env QT_QPA_PLATFORM=xcb
    WINDOW=""
    for _ in $(seq 1 100); do
        WINDOW=$(xdotool search --onlyvisible --name '^Pelmora - addition.plm$' 2>/dev/null | head -n 1) || true
        [ -n "$WINDOW" ] && break
        sleep 0.1
    done
    [ -n "$WINDOW" ] || fail "no window titled \"Pelmora - addition.plm\""
    # Register 0's plus key sits 97 pixels from the panel's left, 79 from its
    # top, below the menu bar; the window is the 435-pixel panel and the bar.
    height=$(xdotool getwindowgeometry --shell "$WINDOW" | sed -n 's/^HEIGHT=//p')
    xdotool mousemove --window "$WINDOW" 105 $((height - 435 + 85)) click 1
    sleep 1
    stop
    opened "$WORK/x11.log" "$USR/lib/pelmora/libpelmora-sound.so" ||
        fail "the first sound did not load the extracted sound library"
else
    echo "package test: no X display, the sound library's look-up is not checked"
fi

if command -v lintian >/dev/null; then
    status=0
    lintian --fail-on error "$DEB" >"$WORK/lintian.out" 2>&1 || status=$?
    grep -v 'running with root privileges' "$WORK/lintian.out" || true
    [ "$status" -eq 0 ] || fail "lintian reports errors"
else
    echo "package test: lintian is not installed, not run"
fi
echo "package test: passed"
