#!/usr/bin/env bash
# Plays the game once as a player would, on a virtual X display of its own: starts the program,
# presses "COUTINUE", takes a step forward with "すすむ" and closes the main window with the
# window manager's close message, which saves the game. Fails when a box (an error) opens or
# the game does not end. The game runs in the environment given (HOME, XDG_*): the caller checks
# where its files went.
#   tests/install/play_once.sh PROGRAM
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
# The search for the game's windows (game_window, shown_windows_of).
# shellcheck source=tests/real_window/virtual_display.sh
. "$here/../real_window/virtual_display.sh"

# The server picks a free display number itself and writes it once it accepts clients, so that
# runs side by side never share one. -noreset: it stays up between clients.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$display_file" 2> /dev/null &
xvfb_pid=$!
game_pid=
# shellcheck disable=SC2317  # run by the trap
stop() {
  if [ -n "$game_pid" ]; then kill "$game_pid" 2> /dev/null || true; fi
  kill "$xvfb_pid" 2> /dev/null || true
  rm -f "$display_file"
}
trap stop EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
[ -s "$display_file" ] || {
  echo "play_once: the virtual display did not start" >&2
  exit 1
}
DISPLAY=":$(head -n 1 "$display_file")"
export DISPLAY

QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$program" &
game_pid=$!

window=
for _ in $(seq 300); do
  window=$(shown_windows_of "$game_pid" main | head -n 1)
  [ -n "$window" ] && break
  if [ -n "$(shown_windows_of "$game_pid" box)" ]; then
    echo "play_once: a box opened at the start" >&2
    exit 1
  fi
  if ! kill -0 "$game_pid" 2> /dev/null; then
    echo "play_once: the game ended before its window opened" >&2
    exit 1
  fi
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "play_once: the game's window did not open" >&2
  exit 1
fi

# At zoom 1 (a new home has no zoom setting), in the window's own pixels: the middle of
# "COUTINUE" on the title box, then of "すすむ". The game handles each click to its end before
# the next event, so the step comes after the title box has gone, and the close after the step.
xdotool mousemove --window "$window" 118 146 click 1
xdotool mousemove --window "$window" 58 156 click 1
"$here/close_window.py" "$window"

for _ in $(seq 600); do
  if ! kill -0 "$game_pid" 2> /dev/null; then
    status=0
    wait "$game_pid" || status=$?
    game_pid=
    if [ "$status" -ne 0 ]; then
      echo "play_once: the game ended with status $status" >&2
      exit 1
    fi
    exit 0
  fi
  if [ -n "$(shown_windows_of "$game_pid" box)" ]; then
    echo "play_once: a box opened" >&2
    exit 1
  fi
  sleep 0.1
done
echo "play_once: the game did not end after the close message" >&2
exit 1
