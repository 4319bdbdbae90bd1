#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Regenerates every picture and sound into resources/, the panel mock-up
# and contact sheet into docs/ and the desktop icons into packaging/icons/.
#   tools/regenerate.sh PATH/TO/pelmora-artwork
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
ARTWORK=${1:?usage: tools/regenerate.sh PATH/TO/pelmora-artwork}
QT_QPA_PLATFORM=offscreen "$ARTWORK" "$ROOT/resources" "$ROOT/docs" "$ROOT/packaging/icons/hicolor"
"$ROOT/tools/make-sounds.sh" "$ROOT/resources"
