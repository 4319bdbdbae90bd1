#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the files that tell the desktop about Pelmora with Debian's own
# validators. Exits 77 (skipped) when the validator is not installed.
#   desktop_checks.sh desktop FILE.desktop
#   desktop_checks.sh metainfo FILE.metainfo.xml
#   desktop_checks.sh man PAGE...
set -eu
need() {
    command -v "$1" >/dev/null 2>&1 || { echo "$1 is not installed: skipped"; exit 77; }
}
# Fails when the command fails or prints anything at all.
quiet() {
    out=$("$@" 2>&1) || { printf '%s\n' "$out"; exit 1; }
    [ -z "$out" ] || { printf '%s\n' "$out"; exit 1; }
}
kind=$1
shift
case $kind in
desktop)
    need desktop-file-validate
    quiet desktop-file-validate "$@"
    ;;
metainfo)
    need appstreamcli
    appstreamcli validate --no-net --explain "$@"
    ;;
man)
    need man
    for page in "$@"; do
        # Rendered only for its complaints; the page itself is thrown away.
        warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
        [ -z "$warnings" ] || { echo "$page:"; echo "$warnings"; exit 1; }
        LC_ALL=C.UTF-8 MANWIDTH=80 man -E UTF-8 -l "$page" | grep -q '^SYNOPSIS' ||
            { echo "$page renders no SYNOPSIS"; exit 1; }
    done
    ;;
*)
    echo "usage: desktop_checks.sh desktop|metainfo|man FILE..."
    exit 2
    ;;
esac
