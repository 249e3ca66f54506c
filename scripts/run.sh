#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it in its window. On a machine without
# a display it runs the game on a virtual X display instead, saves a screenshot of the window
# in build/screenshot.png and ends.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=tests/real_window/virtual_display.sh
. tests/real_window/virtual_display.sh
scripts/install-deps.sh run
# A new build folder is made without the tests, which need more than running the game; one
# that the test command made keeps them.
testing=()
[ -f build/CMakeCache.txt ] || testing=(-DBUILD_TESTING=OFF)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo "${testing[@]}" > /dev/null
cmake --build build -j "$(nproc)"

if [ -n "${DISPLAY:-}" ]; then
  exec build/zandoria
fi

screenshot=build/screenshot.png
display_number=99
while [ -e "/tmp/.X${display_number}-lock" ]; do display_number=$((display_number + 1)); done
export DISPLAY=":${display_number}"

# -noreset: the server stays up when the probe below, its first client, disconnects.
Xvfb "$DISPLAY" -screen 0 1024x768x24 -nolisten tcp -noreset > /dev/null 2>&1 &
xvfb_pid=$!
game_pid=
# The game first, which saves as it ends, and only then its display: a display that went first
# would leave the game to notice its loss.
stop() {
  if [ -n "$game_pid" ]; then
    kill "$game_pid" 2> /dev/null || true
    wait "$game_pid" 2> /dev/null || true
  fi
  kill "$xvfb_pid" 2> /dev/null || true
  wait "$xvfb_pid" 2> /dev/null || true
}
trap stop EXIT
for _ in $(seq 50); do
  xdotool getdisplaygeometry > /dev/null 2>&1 && break
  sleep 0.1
done

echo "No display: running the game on the virtual X display $DISPLAY."
build/zandoria &
game_pid=$!

# The main window opens once the start-up error boxes (missing data files) are answered. The
# windows are found by the game's process and class (shown_windows_of), as the real-window test
# finds them.
window=
for _ in $(seq 100); do
  window=$(shown_windows_of "$game_pid" main | head -n 1)
  [ -n "$window" ] && break
  if ! kill -0 "$game_pid" 2> /dev/null; then
    echo "The game ended before its window opened." >&2
    exit 1
  fi
  if [ -n "$(shown_windows_of "$game_pid" box)" ]; then
    echo "Answering a start-up error box with OK."
    xdotool key Return
  fi
  sleep 0.2
done
if [ -z "$window" ]; then
  echo "The game's window did not open." >&2
  exit 1
fi

sleep 1  # the first refresh of the status panel
import -window "$window" "$screenshot"
echo "The game's window is open; its screenshot is in $screenshot."
