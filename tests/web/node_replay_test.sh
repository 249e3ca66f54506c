#!/usr/bin/env bash
# Every replay case played by the replay tool compiled to WebAssembly, under node, and by the
# native one: the transcript, the number of random draws, my.dat and 投稿.txt must be the same
# from both, and those the case expects.
#   tests/web/node_replay_test.sh NATIVE_DIR WEB_DIR
set -euo pipefail
native=$(cd "$1" && pwd)
web=$(cd "$2" && pwd)
cases=$(cd "$(dirname "$0")/../replay" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Plays CASE with the tool (the rest of the arguments) on a fresh copy of its folder in DIR.
play() {
  local case=$1 dir=$2
  shift 2
  local language=ja
  [ -f "$cases/$case/language.txt" ] && language=$(head -n 1 "$cases/$case/language.txt")
  mkdir -p "$dir"
  cp -r "$cases/$case/folder" "$dir/folder"
  (cd "$dir" && "$@" "$dir/folder" --seed 1 --language "$language" "$cases/$case/script.txt" \
    > "$dir/transcript.txt" 2> "$dir/stderr.txt")
  sed -n 's/ random draws$//p' "$dir/stderr.txt" > "$dir/draws.txt"
}

# The two files must hold the same bytes.
same() {
  cmp -s "$1" "$2" && return 0
  echo "$case: $3 differs" >&2
  diff <(od -c "$1" | head -n 40) <(od -c "$2" | head -n 40) >&2 || true
  failed=1
}

failed=0
played=0
for dir in "$cases"/*/; do
  case=$(basename "$dir")
  [ -f "$dir/script.txt" ] || continue
  play "$case" "$work/$case/native" "$native/zandoria-replay"
  play "$case" "$work/$case/web" node "$web/zandoria-replay.js"
  for side in native web; do
    out=$work/$case/$side
    same "$out/transcript.txt" "$dir/expected_transcript.txt" "the $side transcript"
    same "$out/draws.txt" "$dir/expected_draws.txt" "the $side number of draws"
    [ -f "$dir/expected_my.dat" ] && same "$out/folder/dat/my.dat" "$dir/expected_my.dat" "the $side my.dat"
    [ -f "$dir/expected_submission.txt" ] &&
      same "$out/folder/投稿.txt" "$dir/expected_submission.txt" "the $side 投稿.txt"
  done
  same "$work/$case/web/transcript.txt" "$work/$case/native/transcript.txt" "web against native: the transcript"
  same "$work/$case/web/draws.txt" "$work/$case/native/draws.txt" "web against native: the draws"
  same "$work/$case/web/folder/dat/my.dat" "$work/$case/native/folder/dat/my.dat" "web against native: my.dat"
  if [ -f "$work/$case/native/folder/投稿.txt" ]; then
    same "$work/$case/web/folder/投稿.txt" "$work/$case/native/folder/投稿.txt" "web against native: 投稿.txt"
  fi
  played=$((played + 1))
  echo "$case: $(wc -l < "$dir/expected_transcript.txt") lines, $(cat "$work/$case/web/draws.txt") draws"
done
[ "$played" -gt 0 ] || { echo "no replay case found in $cases" >&2; exit 1; }
[ "$failed" -eq 0 ] || exit 1
echo "$played cases played alike under node and natively"
