# shellcheck shell=bash
# Sourced by the scripts that play the game in a real window (tests/real_window/play_test.sh,
# tools/bench/responsiveness.sh, and for the windows alone tests/install/play_once.sh and
# scripts/run.sh): a virtual X display with a window manager, a copy of the built game, and
# waits for its windows. Needs Xvfb, openbox, xdotool and xprop. The functions
# that find the game's windows (shown_windows_of, game_window) need only xdotool and xprop.

# The processes the scripts start: the display, its window manager and the game.
xvfb_pid=
wm_pid=
game_pid=

# Stops those processes and removes the work folder; for the scripts' exit. The game first, and
# the display once the game has ended (it saves as it ends), so that the game never meets the
# loss of its display.
stop_and_remove() {
  local work=$1
  for pid in $game_pid $wm_pid $xvfb_pid; do
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
  done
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

# A copy of the build folder's game in DEST, its files beside it (the English edition's in en/),
# with a new game's save and none of the build folder's recorded sessions.
copy_portable_game() {
  local build=$1 dest=$2
  mkdir -p "$dest"
  cp "$build/zandoria" "$build/zandoria-replay" "$dest/"
  cp -r "$build/dat" "$build/cg" "$build/en" "$dest/"
  cp "$build/new_game/my.dat" "$dest/dat/my.dat"
  rm -rf "$dest/dat/my.dat.bak" "$dest/dat/runs"
}

# The game's windows are found by their process (the _NET_WM_PID that Qt gives each) and their
# class (zandoria), never by their titles: without a UTF-8 locale Qt writes the titles' WM_NAME
# in a form xdotool does not match. The main and the story window are normal windows, the
# message boxes and questions dialogs.

# The shown windows of the process PID of the KIND: main (a normal window) or box (a dialog).
shown_windows_of() {
  local pid=$1 kind=$2 window type
  for window in $(xdotool search --all --onlyvisible --pid "$pid" --class zandoria 2> /dev/null); do
    type=$(xprop -id "$window" _NET_WM_WINDOW_TYPE 2> /dev/null || true)
    case "$kind:$type" in
      box:*_NET_WM_WINDOW_TYPE_DIALOG*) echo "$window" ;;
      main:*_NET_WM_WINDOW_TYPE_DIALOG*) ;;
      main:*) echo "$window" ;;
    esac
  done
}

# The first shown window of the process PID of the KIND (main or box) once there is one; empty
# when none comes in time (tenths).
game_window() {
  local pid=$1 kind=$2 tenths=$3 found=
  for _ in $(seq "$tenths"); do
    found=$(shown_windows_of "$pid" "$kind" | head -n 1)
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
