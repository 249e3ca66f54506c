#!/usr/bin/env bash
# The game in a real window, on a virtual X display of its own with a window manager (openbox):
#  1. a copy of the game from a build folder, as a new game: "COUTINUE", then a click every
#     0.7 s on "すすむ" and "剣" in turn, walking and fighting, while the window gets a window
#     manager's ping every 50 ms (tools/bench/window_pings.py): the longest wait for an answer;
#  2. a sword turn of the benchmark's endless fight (zandoria_bench --hurried-turns), with Shift
#     up and then held down through the display's keyboard: its wall time.
# Fails when a ping waited over 250 ms. Needs Xvfb, openbox, xdotool and xprop.
#   tools/bench/responsiveness.sh BUILD_FOLDER [SECONDS]
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
close_window=$here/../../tests/install/close_window.py

work=$(mktemp -d)
display_file=$work/display
xvfb_pid=
wm_pid=
game_pid=
stop() {
  for pid in $game_pid $wm_pid $xvfb_pid; do kill "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}
trap stop EXIT

# A copy of the game with a new game's save, and a home of its own (zoom 1, no settings).
mkdir -p "$work/game" "$work/home"
cp "$build/zandoria" "$work/game/"
cp -r "$build/dat" "$build/cg" "$work/game/"
cp "$build/new_game/my.dat" "$work/game/dat/my.dat"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$display_file" 2> /dev/null &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
export DISPLAY=":$(head -n 1 "$display_file")"
openbox > /dev/null 2>&1 &
wm_pid=$!
# A window mapped while the window manager starts may stay unmapped: wait until it runs.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
  sleep 0.1
done

HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
  QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$work/game/zandoria" 2> "$work/game.log" &
game_pid=$!
window=
for _ in $(seq 300); do
  window=$(xdotool search --onlyvisible --name 'ザンドリア' 2> /dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || {
  echo "responsiveness: the game's window did not open:" >&2
  cat "$work/game.log" >&2
  exit 1
}
sleep 1
xdotool mousemove --window "$window" 118 146 click 1  # COUTINUE
sleep 1
status=0
"$here/window_pings.py" "$window" "$seconds" 58,156 178,156 || status=$?
"$close_window" "$window"
for _ in $(seq 100); do
  kill -0 "$game_pid" 2> /dev/null || break
  sleep 0.1
done

cd "$work"
SDL_AUDIODRIVER=dummy "$build/zandoria_bench" --hurried-turns 2> /dev/null
xdotool keydown shift
echo "with Shift held:"
SDL_AUDIODRIVER=dummy "$build/zandoria_bench" --hurried-turns 2> /dev/null
xdotool keyup shift
exit $status
