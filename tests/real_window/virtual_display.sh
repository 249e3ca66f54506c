# shellcheck shell=bash
# Sourced by the scripts that play the game in a real window (tests/real_window/play_test.sh,
# tools/bench/responsiveness.sh): a virtual X display with a window manager, a copy of the
# built game, and waits for its windows. Needs Xvfb, openbox, xdotool and xprop.

# The processes the scripts start: the display, its window manager and the game.
xvfb_pid=
wm_pid=
game_pid=

# Stops those processes and removes the work folder; for the scripts' exit.
stop_and_remove() {
  local work=$1
  for pid in $game_pid $wm_pid $xvfb_pid; do kill "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}

# Starts Xvfb and openbox on a display of their own and exports DISPLAY; sets xvfb_pid and
# wm_pid for the caller to stop. Fails, with Xvfb's message in WORK/xvfb.log, when the display
# cannot start.
start_virtual_display() {
  local work=$1
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3> "$work/display" \
    2> "$work/xvfb.log" &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2> /dev/null || break
    sleep 0.1
  done
  [ -s "$work/display" ] || return 1
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
  openbox > /dev/null 2>&1 &
  wm_pid=$!
  # A window mapped while the window manager starts may stay unmapped: wait until it runs.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id' && break
    sleep 0.1
  done
}

# A copy of the build folder's game in DEST, its files beside it, with a new game's save.
copy_portable_game() {
  local build=$1 dest=$2
  mkdir -p "$dest"
  cp "$build/zandoria" "$dest/"
  cp -r "$build/dat" "$build/cg" "$dest/"
  cp "$build/new_game/my.dat" "$dest/dat/my.dat"
  rm -f "$dest/dat/my.dat.bak"
}

# The window of the given name once it is shown; empty when none comes in time (tenths).
window_named() {
  local name=$1 tenths=$2 found=
  for _ in $(seq "$tenths"); do
    found=$(xdotool search --onlyvisible --name "$name" 2> /dev/null | head -n 1 || true)
    [ -n "$found" ] && break
    sleep 0.1
  done
  echo "$found"
}

# Waits until the process has ended, at most the given time (tenths).
wait_until_gone() {
  local pid=$1 tenths=$2
  for _ in $(seq "$tenths"); do
    kill -0 "$pid" 2> /dev/null || break
    sleep 0.1
  done
}
