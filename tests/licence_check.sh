#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source, script, build file and manual page of the project names its
# licence in an SPDX-License-Identifier line near its top.
set -eu
cd "$1"
# Outside a git checkout (a source tarball) there is no list of our files.
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || exit 77
missing=$(git ls-files -- '*.cpp' '*.h' '*.py' '*.sh' '*.cmake' '*CMakeLists.txt' '*.1' \
    'scripts/*' '.ci/*' |
    grep -v -e '^scripts/debian-packages\(-tests\)\?$' -e '^tests/fuzz/corpus/' |
    while read -r f; do
        head -n 5 "$f" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || echo "$f"
    done)
if [ -n "$missing" ]; then
    echo "No SPDX-License-Identifier line in:"
    echo "$missing"
    exit 1
fi
