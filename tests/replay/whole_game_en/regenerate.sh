#!/bin/sh
# Makes this case anew from a build folder (default build/) once ../whole_game is made anew: the
# same game folder and script, with the English edition's en/dat/ and catalogue beside, and the
# transcript that zandoria-replay gives for it in English. The draws, my.dat and 投稿.txt stay
# those of the Japanese game, which the replay test checks.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
japanese="$here/../whole_game"
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rm -rf "$here/folder"
cp -r "$japanese/folder" "$here/folder"
mkdir -p "$here/folder/en/dat"
cp "$build/en/dat/name.dat" "$build/en/dat/staff.dat" "$build/en/dat/job.dat" \
  "$build"/en/dat/story[1-7].dat "$here/folder/en/dat/"
cp "$build/en/messages.mo" "$here/folder/en/"
cp "$japanese/script.txt" "$japanese/expected_draws.txt" "$japanese/expected_my.dat" \
  "$japanese/expected_submission.txt" "$here/"

cp -r "$here/folder" "$work/replay"
"$build/zandoria-replay" "$work/replay" --seed 1 --language en "$here/script.txt" \
  > "$here/expected_transcript.txt" 2> "$work/draws"
echo "$(sed 's/ random draws$//' "$work/draws")" | cmp - "$here/expected_draws.txt"
cmp "$work/replay/dat/my.dat" "$here/expected_my.dat"
cmp "$work/replay/投稿.txt" "$here/expected_submission.txt"
