#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/setup on a one-file project of its own: the first call builds,
# quietly; a call with nothing changed builds nothing and says nothing; a
# changed file is built again, but a new file or folder in the top folder
# builds nothing; a failing build shows its whole output and fails.
# Usage: setup_test.sh path/to/scripts/setup
set -eu
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
WORK="$TMP/tree"
fail() {
    echo "setup test: $*"
    exit 1
}

mkdir -p "$WORK/scripts"
cp "$1" "$WORK/scripts/setup"
echo cmake >"$WORK/scripts/debian-packages"
cat >"$WORK/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(tiny CXX)
add_executable(tiny tiny.cpp)
CMAKE
echo 'int main() { return 0; }' >"$WORK/tiny.cpp"

"$WORK/scripts/setup" >"$TMP/out" 2>&1 || { cat "$TMP/out"; fail "the first build failed"; }
[ "$(wc -l <"$TMP/out")" -eq 1 ] || { cat "$TMP/out"; fail "the build was not quiet"; }
[ -x "$WORK/build/tiny" ] || fail "nothing was built"

"$WORK/scripts/setup" >"$TMP/out" 2>&1 || fail "a call with nothing changed failed"
[ ! -s "$TMP/out" ] || { cat "$TMP/out"; fail "a call with nothing changed said something"; }

# New entries of the top folder are no part of the source tree.
sleep 1
mkdir "$WORK/build-sanitize"
echo "name,score" >"$WORK/grades.csv"
"$WORK/scripts/setup" >"$TMP/out" 2>&1 || fail "a call after new top-level entries failed"
[ ! -s "$TMP/out" ] || { cat "$TMP/out"; fail "new top-level entries started a build"; }

# Modification times count in whole seconds on some file systems.
sleep 1
echo 'int main() { return 1; }' >"$WORK/tiny.cpp"
"$WORK/scripts/setup" >"$TMP/out" 2>&1 || fail "the rebuild failed"
grep -q Building "$TMP/out" || fail "a changed file was not built"
"$WORK/build/tiny" && fail "the changed file was not compiled"

sleep 1
echo 'int main() { return undeclared_name; }' >"$WORK/tiny.cpp"
if "$WORK/scripts/setup" >"$TMP/out" 2>&1; then
    fail "a failing build passed"
fi
grep -q undeclared_name "$TMP/out" || { cat "$TMP/out"; fail "the failing build's output was not shown"; }
echo "setup test: passed"
