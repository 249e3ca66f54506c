#!/usr/bin/env bash
# The game started from its build folder is portable: played once on a virtual display with a
# new, empty home, it saves into the build folder's dat/my.dat and writes nothing into the
# home. The build folder's save, its backup and the submission file are put back afterwards.
#   tests/install/build_tree_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
players_files=(dat/my.dat dat/my.dat.bak 投稿.txt)

# Put back through a symbolic link too: the player's save may be one.
put_back() {
  for file in "${players_files[@]}"; do
    kept="$work/kept/$file"
    if [ -f "$kept" ]; then
      cat "$kept" > "$build/$file"
    else
      rm -f "$build/$file"
    fi
  done
  rm -rf "$work"
}
trap put_back EXIT
for file in "${players_files[@]}"; do
  if [ -f "$build/$file" ]; then
    mkdir -p "$(dirname "$work/kept/$file")"
    cp -L "$build/$file" "$work/kept/$file"
  fi
done

fail() {
  echo "build_tree_test: $*" >&2
  exit 1
}

home=$work/home
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
touch "$work/started"
env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime" \
  "$here/play_once.sh" "$build/zandoria"
for file in "${players_files[@]}"; do
  [ -n "$(find -L "$build/$file" -newer "$work/started" 2> /dev/null)" ] ||
    fail "the game did not write $file in the build folder"
done
[ ! -e "$home/data/zandoria" ] && [ ! -e "$home/.local/share/zandoria" ] ||
  fail "the game started from its build folder wrote into the home"
echo "-- the build folder's game: saved in its dat/my.dat"
