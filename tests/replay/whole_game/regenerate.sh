#!/bin/sh
# Makes this case anew from a build folder (default build/): the game's data from its dat/ and
# the new game's save, a script that zandoria-player plays from NEW GAME to the staff roll with
# seed 1 (the seed of the replay test), and the expected files that zandoria-replay gives for it.
# Run it when the game's data or rules change on purpose, then read the transcript's diff.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rm -rf "$here/folder"
mkdir -p "$here/folder/dat"
cp "$build/new_game/my.dat" "$build/dat/name.dat" "$build/dat/staff.dat" "$build/dat/job.dat" \
  "$build"/dat/story[1-7].dat "$here/folder/dat/"

cp -r "$here/folder" "$work/play"
"$build/zandoria-player" "$work/play" --seed 1 "$here/script.txt"

cp -r "$here/folder" "$work/replay"
"$build/zandoria-replay" "$work/replay" --seed 1 "$here/script.txt" \
  > "$here/expected_transcript.txt" 2> "$work/draws"
sed 's/ random draws$//' "$work/draws" > "$here/expected_draws.txt"
cp "$work/replay/dat/my.dat" "$here/expected_my.dat"
cp "$work/replay/投稿.txt" "$here/expected_submission.txt"
# The player and the replay of its script must end in the same save.
cmp "$work/play/dat/my.dat" "$here/expected_my.dat"
