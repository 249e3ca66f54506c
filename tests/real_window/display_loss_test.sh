#!/usr/bin/env bash
# The game's end when its display goes (the X server killed) and when a signal asks it to end
# while a box of its start waits, each on a virtual X display of its own with a window manager.
#   1. "COUTINUE" and a few steps, the game at rest, then the display killed;
#   2. "COUTINUE" and one step, the display killed at once, while the step may still run;
#   3. a start-up error box (a data file missing) on the screen, then SIGTERM.
# Each time the game must save and end with status 0, and the session's run file must be
# finished and verify with the replay tool on a copy of the folder it began on. Exits 77
# (skipped), with a message, where the virtual display cannot start.
#   tests/real_window/display_loss_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/real_window/virtual_display.sh
. "$here/virtual_display.sh"
work=$(mktemp -d)
trap 'stop_and_remove "$work"' EXIT

fail() {
  echo "display_loss: $*" >&2
  [ -f "$work/game.log" ] && cat "$work/game.log" >&2
  exit 1
}
skip() {
  echo "display_loss: SKIPPED, $*" >&2
  exit 77
}
command -v Xvfb > /dev/null || skip "Xvfb is missing"

# A copy of the game in GAME with a new game's save, and the folder its session begins on, as the
# replay tool plays it, in START.
prepare() {
  local game=$1 start=$2
  copy_portable_game "$build" "$game"
  mkdir -p "$start/dat"
  find "$game/dat" -maxdepth 1 -type f -exec cp {} "$start/dat/" \;
}

# Starts the game of the folder on a new display; sets window to its main window, unless
# WAIT_FOR is box: then to its first box.
start_game() {
  local game=$1 wait_for=${2:-main}
  rm -f "$work/display"
  start_virtual_display "$work" || skip "the virtual display (Xvfb) could not start"
  QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$game/zandoria" > "$work/game.log" 2>&1 &
  game_pid=$!
  window=$(game_window "$game_pid" "$wait_for" 300)
  [ -n "$window" ] || fail "the game's $wait_for window did not open"
}

press() {
  xdotool windowactivate --sync "$window"
  xdotool key "$1"
}

# The game must end with status 0, then its display is stopped.
game_ends_well() {
  wait_until_gone "$game_pid" 300
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
  for pid in $wm_pid $xvfb_pid; do
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
  done
  wm_pid=
  xvfb_pid=
}

# The session's run file must be finished (its last line "draws N") and verify on the start.
run_verifies() {
  local game=$1 start=$2 run
  run=$(find "$game/dat/runs" -name 'run-*.txt' | head -n 1)
  [ -n "$run" ] || fail "no run file"
  tail -n 1 "$run" | grep -q '^draws [0-9]*$' || fail "the run file is not finished: $(tail -n 2 "$run")"
  rm -rf "$work/check"
  cp -r "$start" "$work/check"
  "$build/zandoria-replay" --run "$run" "$work/check" > "$work/replay.log" 2>&1 ||
    fail "the run did not verify: $(tail -n 3 "$work/replay.log")"
  echo "   $(tail -n 1 "$work/replay.log")"
}

# Kills the display (the X server) as a crash would.
display_killed() {
  kill -KILL "$xvfb_pid"
  wait "$xvfb_pid" 2> /dev/null || true
  xvfb_pid=
}

echo "-- the display killed while the game rests"
prepare "$work/rest" "$work/rest-start"
start_game "$work/rest"
press Return
for _ in 1 2 3; do
  press Right
  sleep 1
done
display_killed
game_ends_well
cmp -s "$work/rest/dat/my.dat" "$work/rest-start/dat/my.dat" && fail "the steps were not saved"
grep -q "the connection to the display broke" "$work/game.log" ||
  fail "the game did not say why it ended"
run_verifies "$work/rest" "$work/rest-start"

echo "-- the display killed right after a step's key"
prepare "$work/step" "$work/step-start"
start_game "$work/step"
press Return
sleep 1
press Right
display_killed
game_ends_well
run_verifies "$work/step" "$work/step-start"

echo "-- SIGTERM while a box of the start waits"
prepare "$work/box" "$work/box-start"
rm "$work/box/dat/name.dat" "$work/box-start/dat/name.dat"
start_game "$work/box" box
kill -TERM "$game_pid"
game_ends_well
[ -f "$work/box/dat/my.dat.bak" ] || fail "the close did not save"
run_verifies "$work/box" "$work/box-start"
echo "display_loss: passed"
