#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The translations are complete and up to date: lupdate, run on copies of
# the .ts files over the window's sources, changes nothing and leaves no
# entry unfinished, so every text the window shows has its translation and
# none is left over from a text that is gone.
# Usage: translations_check.sh LUPDATE [-pluralonly] TS_FILE... -- SOURCE...
# (-pluralonly for a file that holds only the texts with a count)
set -eu
LUPDATE=$1
shift
OPTIONS=""
if [ "$1" = "-pluralonly" ]; then
    OPTIONS=$1
    shift
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
TS=""
while [ "$1" != "--" ]; do
    cp "$1" "$WORK/"
    TS="$TS $1"
    shift
done
shift
status=0
for ts in $TS; do
    copy="$WORK/$(basename "$ts")"
    # -no-obsolete drops the entries of texts that are gone: the comparison
    # below finds them.
    "$LUPDATE" -silent $OPTIONS -no-obsolete -locations none "$@" -ts "$copy"
    if grep -q 'type="unfinished"' "$copy"; then
        echo "$(basename "$ts"): unfinished entries:"
        grep -B2 'type="unfinished"' "$copy" | grep '<source>'
        status=1
    elif ! cmp -s "$ts" "$copy"; then
        echo "$(basename "$ts") is not up to date with the sources (build update_translations):"
        diff -u "$ts" "$copy" || true
        status=1
    fi
done
exit $status
