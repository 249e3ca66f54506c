#!/usr/bin/env bash
# Renders the build's sound effects and tunes into one PNG of spectrograms for review, and
# prints each file's length and peak level. The tunes are first played into wave files by
# FluidSynth with the General MIDI SoundFont the game uses.
#   scripts/sound-review.sh [BUILD_DIR] [OUT.png]     (defaults: build, build/sound-review.png)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-$build/sound-review.png}
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

report() {  # wave file, name to show
  printf '%-12s %2s bit %7.2f s  peak %s\n' "$2" "$(soxi -b "$1")" "$(soxi -D "$1")" \
    "$(sox "$1" -n stat 2>&1 | awk '/Maximum amplitude/ {print $3}')"
}

for f in "$build"/dat/*.wav; do
  name=$(basename "$f")
  report "$f" "$name"
  sox "$f" -n spectrogram -x 300 -y 160 -z 70 -t "$name" -o "$work/1_${name%.wav}.png"
done
for f in "$build"/dat/*.mid; do
  name=$(basename "$f")
  fluidsynth -q -ni -g 0.6 -F "$work/${name%.mid}.wav" -r 22050 "$soundfont" "$f" > /dev/null
  report "$work/${name%.mid}.wav" "$name"
  sox "$work/${name%.mid}.wav" -n remix - spectrogram -x 900 -y 200 -z 80 -t "$name" \
    -o "$work/2_${name%.mid}.png"
done
montage "$work"/1_*.png -tile 6x -geometry +2+2 "$work/effects.png"
montage "$work"/2_*.png -tile 2x -geometry +2+2 "$work/tunes.png"
convert "$work/effects.png" "$work/tunes.png" -append "$out"
echo "$out"
