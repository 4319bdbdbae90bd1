#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Synthesises the panel's four sounds and encodes them as MP3 into the folder
# given (resources/ by default): mono, 44.1 kHz, a few milliseconds of fade
# at both ends so nothing clicks, all at the same loudness.
#   tools/make-sounds.sh [RESOURCE_DIR]
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
OUT=${1:-$ROOT/resources}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

RATE=44100
# Every sound is brought to this RMS level (dBFS) over its length...
TARGET_RMS=-16
# ...unless that would push its peak above this one.
PEAK_LIMIT=-1.5

# tone FILE SECONDS SYNTH-ARGS...: one mono partial.
tone() {
    file=$1
    seconds=$2
    shift 2
    # Float samples at -12 dB leave headroom for the mixes.
    sox -R -q -n -r "$RATE" -c 1 -e floating-point -b 32 "$WORK/$file" synth "$seconds" "$@" gain -12
}

# mix OUT IN WEIGHT [IN WEIGHT]...: weighted sum of partials.
mix() {
    out=$1
    shift
    args=""
    while [ $# -gt 0 ]; do
        args="$args -v $2 $WORK/$1"
        shift 2
    done
    # shellcheck disable=SC2086 # the list is ours and has no blanks
    sox -R -q -m $args "$WORK/$out"
}

# stat FILE FIELD: one figure of sox's statistics.
stat_of() {
    sox "$1" -n stat 2>&1 | awk -v field="$2" 'index($0, field) == 1 { print $NF }'
}

# level IN OUT: gain to the common RMS level, held below the peak limit.
level() {
    rms=$(stat_of "$WORK/$1" "RMS     amplitude")
    peak=$(stat_of "$WORK/$1" "Maximum amplitude")
    gain=$(awk -v rms="$rms" -v peak="$peak" -v target="$TARGET_RMS" -v limit="$PEAK_LIMIT" \
        'BEGIN { g = target - 20 * log(rms) / log(10); p = 20 * log(peak) / log(10);
                 if (p + g > limit) g = limit - p; printf "%.2f", g }')
    sox -R -q "$WORK/$1" -b 16 "$WORK/$2" gain "$gain"
}

encode() {
    lame --quiet -m m -b 128 -q 2 "$WORK/$1" "$OUT/$2"
}

# Increment: a short rising blip, a sweep with a soft octave above it.
tone up1.wav 0.07 sine 740+1175
tone up2.wav 0.07 sine 1480+2350
mix up.wav up1.wav 1 up2.wav 0.18
sox -R -q "$WORK/up.wav" "$WORK/up-shaped.wav" fade q 0.004 0.07 0.045
level up-shaped.wav sound0.wav

# Decrement: the same blip falling.
tone down1.wav 0.07 sine 1175+740
tone down2.wav 0.07 sine 2350+1480
mix down.wav down1.wav 1 down2.wav 0.18
sox -R -q "$WORK/down.wav" "$WORK/down-shaped.wav" fade q 0.004 0.07 0.045
level down-shaped.wav sound1.wav

# Decrement of an empty register: a low, dull thud, a falling low tone over
# a little muffled noise. It stays above 120 Hz so small speakers still
# carry it.
tone thud1.wav 0.16 sine 220+130
tone thud2.wav 0.16 sine 440+260
tone thud3.wav 0.16 brownnoise
mix thud.wav thud1.wav 1 thud2.wav 0.3 thud3.wav 0.25
sox -R -q "$WORK/thud.wav" "$WORK/thud-shaped.wav" lowpass 900 fade q 0.003 0.16 0.13
level thud-shaped.wav sound2.wav

# Halt: a three-note major chime, each note a bell-like tone that rings out.
# (sh has no local variables: the names differ from tone's and mix's.)
note() {
    name=$1
    freq=$2
    delay=$3
    tone "$name-1.wav" 0.5 sine "$freq"
    tone "$name-2.wav" 0.5 sine "$(awk -v f="$freq" 'BEGIN { print 2 * f }')"
    mix "$name-mix.wav" "$name-1.wav" 1 "$name-2.wav" 0.12
    sox -R -q "$WORK/$name-mix.wav" "$WORK/$name.wav" fade q 0.004 0.5 0.46 pad "$delay" \
        "$(awk -v d="$delay" 'BEGIN { print 0.2 - d }')"
}
note c 1046.50 0
note e 1318.51 0.1
note g 1567.98 0.2
mix chime.wav c.wav 1 e.wav 0.85 g.wav 0.75
level chime.wav sound3.wav

mkdir -p "$OUT"
for n in 0 1 2 3; do
    encode "sound$n.wav" "sound$n.mp3"
done
