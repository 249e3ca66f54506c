#!/usr/bin/env bash
# Screenshots of the game in one language, for the menu entry's metadata and for review: the
# title, the road, a fight, the reincarnation box, a story chapter and the staff roll, each at
# zoom 1 and 2, taken of the game's real windows on a virtual X display with a window manager
# (Xvfb and openbox, as the real-window test plays). The later scenes start from saves that
# zandoria-replay makes by playing tests/replay/whole_game/script.txt up to its markers: the
# temple at 25 m bought (the road, the reincarnation box, then a walk until an enemy comes) and
# the step onto metre 100 (the last chapter and the staff roll). Each game is a copy of the
# build's game beside its files, with a home of its own; nothing outside the work folder and
# OUT_DIR is written.
#   scripts/screenshots.sh LANGUAGE [BUILD_DIR] [OUT_DIR]
# LANGUAGE (ja or en) is given to the game as --language; BUILD_DIR (default build) holds the
# game and zandoria-replay (a build with the tests); OUT_DIR (default packaging/screenshots)
# receives SCENE-LANGUAGE-zoomN.png for the scenes title, road, reincarnation, fight, story and
# staff_roll. Needs Xvfb, openbox, xdotool, xprop and ImageMagick.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
language=${1:-}
case "$language" in
  ja | en) ;;
  *)
    echo "usage: scripts/screenshots.sh ja|en [BUILD_DIR] [OUT_DIR]" >&2
    exit 2
    ;;
esac
build=$(cd "${2:-$here/../build}" && pwd)
out=${3:-$here/../packaging/screenshots}
mkdir -p "$out"
out=$(cd "$out" && pwd)
script=$here/../tests/replay/whole_game/script.txt
# shellcheck source=tests/real_window/virtual_display.sh
. "$here/../tests/real_window/virtual_display.sh"
work=$(mktemp -d)
trap 'stop_and_remove "$work"' EXIT

fail() {
  echo "screenshots: $*" >&2
  [ -f "$work/game.log" ] && cat "$work/game.log" >&2
  exit 1
}

for program in zandoria zandoria-replay; do
  [ -x "$build/$program" ] || fail "no $build/$program (build the game with its tests)"
done
start_virtual_display "$work" || fail "the virtual display did not start: $(cat "$work/xvfb.log")"

# The save of the whole game's script played up to the line before its MARKER, in FILE.
save_before() {
  local marker=$1 file=$2 line
  line=$(grep -n -x -F "# $marker" "$script" | head -n 1 | cut -d: -f1)
  [ -n "$line" ] || fail "no marker \"# $marker\" in $script"
  rm -rf "$work/replay"
  mkdir -p "$work/replay/dat"
  cp "$build/new_game/my.dat" "$build"/dat/{name,job,staff}.dat "$build"/dat/story[1-7].dat \
    "$work/replay/dat/"
  head -n "$((line - 1))" "$script" > "$work/part.txt"
  "$build/zandoria-replay" "$work/replay" --seed 1 "$work/part.txt" > /dev/null 2>&1 ||
    fail "zandoria-replay could not play the script up to \"$marker\""
  cp "$work/replay/dat/my.dat" "$file"
}

save_before "the temple at 25 m opened" "$work/temple.dat"
save_before "chapter 7" "$work/chapter7.dat"

# The game's window, the same picture twice 0.8 s apart: its handler has ended (a pause shows
# no change for at most 0.5 s).
settle() {
  local win=$1 before=
  for _ in $(seq 60); do
    import -window "$win" "$work/now.png" 2> /dev/null || true
    if [ -n "$before" ] && cmp -s "$work/now.png" "$work/before.png"; then return; fi
    cp "$work/now.png" "$work/before.png"
    before=1
    sleep 0.8
  done
  fail "the window never came to rest"
}

# Presses KEY in the window WIN, as a player's keyboard does once the window has the focus.
press() {
  xdotool windowactivate --sync "$1"
  xdotool key "$2"
}

# The window WIN saved as SCENE, without the times ImageMagick writes into a PNG.
shoot() {
  local win=$1 scene=$2 file
  file=$out/$scene-$language-zoom$zoom.png
  import -window "$win" "$work/shot.png"
  convert "$work/shot.png" -strip "$file"
  echo "$file"
}

# Whether the walking buttons are shown: their face and caption vary, the window's background
# behind them is one colour (the place at zoom 1: 117 × 25 pixels at 0, 144).
walking_buttons_shown() {
  local spread
  spread=$(convert "$work/now.png" -crop "$((117 * zoom))x$((25 * zoom))+0+$((144 * zoom))" \
    -colorspace gray -format '%[fx:standard_deviation]' info:)
  awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }'
}

# Starts a copy of the game beside its files with the SAVE, at the zoom and in the language,
# and waits for its main window (window).
start_game() {
  local save=$1 game=$work/game
  stop_game
  rm -rf "$game" "${work:?}/home"
  mkdir -p "$game" "$work/home/runtime"
  chmod 700 "$work/home/runtime"
  cp "$build/zandoria" "$game/"
  cp -r "$build/dat" "$build/cg" "$build/en" "$game/"
  rm -f "$game/dat/my.dat.bak"
  cp "$save" "$game/dat/my.dat"
  env HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
    XDG_CACHE_HOME="$work/home/cache" XDG_RUNTIME_DIR="$work/home/runtime" \
    QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy \
    "$game/zandoria" --zoom "$zoom" --language "$language" > "$work/game.log" 2>&1 &
  game_pid=$!
  window=$(game_window "$game_pid" main 300)
  [ -n "$window" ] || fail "the game's window did not open"
  settle "$window"
}

stop_game() {
  if [ -n "$game_pid" ]; then
    kill "$game_pid" 2> /dev/null || true
    wait "$game_pid" 2> /dev/null || true
    game_pid=
  fi
}

# The title, the road at the temple of 25 m, its reincarnation box, and a fight on the way on.
road_and_fight() {
  start_game "$work/temple.dat"
  shoot "$window" title
  press "$window" Return
  settle "$window"
  shoot "$window" road
  press "$window" v
  settle "$window"
  shoot "$window" reincarnation
  press "$window" Escape
  settle "$window"
  local steps=0
  while walking_buttons_shown; do
    steps=$((steps + 1))
    [ "$steps" -le 80 ] || fail "no enemy came in 80 steps"
    press "$window" Right
    settle "$window"
  done
  press "$window" z
  settle "$window"
  shoot "$window" fight
}

# The last chapter, from the step onto metre 100, and the staff roll after its last "OK".
story_and_roll() {
  start_game "$work/chapter7.dat"
  press "$window" Return
  settle "$window"
  press "$window" Right
  local story=
  for _ in $(seq 100); do
    story=$(shown_windows_of "$game_pid" main | grep -v -x "$window" | head -n 1 || true)
    [ -n "$story" ] && break
    sleep 0.1
  done
  [ -n "$story" ] || fail "the story window did not open at metre 100"
  settle "$story"
  shoot "$story" story
  # Every "OK" the script clicks from the chapter on, the last of them starting the roll, which
  # moves on and never comes to rest.
  local oks
  oks=$(sed -n '/^# chapter 7$/,$p' "$script" | grep -c -x 'click ok_b')
  for _ in $(seq "$((oks - 1))"); do
    press "$story" Return
    settle "$story"
  done
  press "$story" Return
  sleep 3
  shoot "$story" staff_roll
}

for zoom in 1 2; do
  road_and_fight
  story_and_roll
done
stop_game
