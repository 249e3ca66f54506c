#!/usr/bin/env bash
# The game in a real window, on a virtual X display of its own with a window manager (openbox):
#  1. a copy of the game from a build folder, as a new game: "COUTINUE", then a click every
#     0.7 s on "すすむ" and "剣" in turn, walking and fighting, while the window gets a window
#     manager's ping every 50 ms (tools/bench/window_pings.py): the longest wait for an answer;
#  2. a sword turn of the benchmark's endless fight (zandoria_bench --hurried-turns), with Shift
#     up and then held down through the display's keyboard: its wall time;
#  3. the same fight for as long as step 1 (zandoria_bench --held-input), with a click on "剣"
#     and, during the turn, another one and the window manager's close message
#     (tools/bench/held_input.py), and nothing else: how long after the end of the turn's
#     pauses the held click and the held close are handled.
# Fails when a ping waited over 250 ms, or held input waited over 50 ms or was never handled.
# Needs Xvfb, openbox, xdotool and xprop.
#   tools/bench/responsiveness.sh BUILD_FOLDER [SECONDS]
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
close_window=$here/../../tests/install/close_window.py
# shellcheck source=tests/real_window/virtual_display.sh
. "$here/../../tests/real_window/virtual_display.sh"

work=$(mktemp -d)
trap 'stop_and_remove "$work"' EXIT

# A copy of the game with a new game's save, and a home of its own (zoom 1, no settings).
copy_portable_game "$build" "$work/game"
mkdir -p "$work/home"
start_virtual_display "$work" || {
  echo "responsiveness: the virtual display (Xvfb) could not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 1
}

HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share \
  QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$work/game/zandoria" 2> "$work/game.log" &
game_pid=$!
window=$(game_window "$game_pid" main 300)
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
wait_until_gone "$game_pid" 100

cd "$work"
SDL_AUDIODRIVER=dummy "$build/zandoria_bench" --hurried-turns 2> /dev/null
xdotool keydown shift
echo "with Shift held:"
SDL_AUDIODRIVER=dummy "$build/zandoria_bench" --hurried-turns 2> /dev/null
xdotool keyup shift

SDL_AUDIODRIVER=dummy "$build/zandoria_bench" --held-input "$seconds" 2> "$work/bench.log" &
game_pid=$!
window=$(window_named 'ザンドリア' 300)
[ -n "$window" ] || {
  echo "responsiveness: the benchmark's window did not open:" >&2
  cat "$work/bench.log" >&2
  exit 1
}
sleep 1
"$here/held_input.py" "$window" "$seconds"
wait "$game_pid" || status=1
game_pid=
exit $status
