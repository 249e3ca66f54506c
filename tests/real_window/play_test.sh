#!/usr/bin/env bash
# The game played in a real window, as a player would, on a virtual X display with a window
# manager (openbox): once as a copy of the build folder's game (files beside it) and once as
# installed from the build folder into a new prefix (the player's files in the home).
#   1. "NEW GAME", answered Yes in its question box;
#   2. "すすむ" until an enemy comes (the walking buttons go);
#   3. "剣" until the fight ends with a win or a death (they come back);
#   4. "この土地を買う", answered Yes when it asks;
#   5. a second copy of the game on the same save, which must say so and end with status 1;
#   6. the window manager's close message, after which the game must save and end.
# Then the files: a new game's save played on (the name ゾエル, a fight won or lost), its
# backup and 投稿.txt, and the session's run file, which the replay tool must verify on a copy of
# the folder the session began on (a run that does not is kept in BUILD_DIR/failed-runs/), and
# the score file of the copy's two sessions, which must verify to its 投稿.txt. Once, on the
# copy: "COUTINUE", "すすむ" until an enemy comes, "剣" and at once the close message, with the
# pointer still: the game must save and end when the turn is over, with no other event. Then
# sessions of "COUTINUE" and a fight until the save holds a fight won. Once, on the copy, steps
# 1 to 4 with the keyboard alone ("N", "Y", "→", "Z", "V", "Y"), closed with Alt+F4: a NEW GAME
# after a won fight, whose wins it keeps. Then a session whose keys come during a pause and are
# held ("→" four times at once), and one killed (SIGKILL) after a step, during which the export
# of a score must be refused. Then twice in English, started with LANG=en_US.UTF-8 and with
# --language en: the title must be the English catalogue's, "COUTINUE" (Return) and a few steps
# (→), the close message, the save played on and the run file verified in English. Each
# session's run file but the killed one's must verify; then the score of the game since its
# NEW GAME, exported by the copy, must verify with the checker beside it on the copy's own data
# (whose dat/my.dat is the player's save), naming the wins kept and the killed session passed
# over. The installed game's score, exported and checked by the installed programs, must verify
# too. Skipped, with a message, where the virtual display cannot start.
# The windows are found by the game's process, and the main window's title read as window
# managers read it: run without a UTF-8 locale (as the test command does), this checks the
# game's own.
#   tests/real_window/play_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
close_window=$here/../install/close_window.py
# shellcheck source=tests/real_window/virtual_display.sh
. "$here/virtual_display.sh"
work=$(mktemp -d)
trap 'stop_and_remove "$work"' EXIT

fail() {
  echo "real_window: $*" >&2
  [ -f "$work/game.log" ] && cat "$work/game.log" >&2
  exit 1
}

# The display and its window manager, for both plays.
if ! start_virtual_display "$work"; then
  echo "real_window: SKIPPED, the virtual display (Xvfb) could not start:" >&2
  cat "$work/xvfb.log" >&2
  exit 0
fi

# The game's window, the same picture twice 0.8 s apart: its handler has ended (a pause shows
# no change for at most 0.5 s, and the clicks made meanwhile have been handled).
settle() {
  local before=
  for _ in $(seq 60); do
    import -window "$window" "$work/now.png" 2> /dev/null || true
    if [ -n "$before" ] && cmp -s "$work/now.png" "$work/before.png"; then return; fi
    cp "$work/now.png" "$work/before.png"
    before=1
    sleep 0.8
  done
  fail "the window never came to rest"
}

# Whether a button stands at the place (in the window's own pixels, zoom 1): a button's face
# and caption vary, the window's background behind a hidden one is one colour.
button_at() {
  local spread
  spread=$(convert "$work/now.png" -crop "$1" -colorspace gray \
    -format '%[fx:standard_deviation]' info:)
  awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }'
}
walking_buttons_shown() { button_at 117x25+0+144; }

# Clicks the place until the walking buttons are WANTED (shown or hidden), at most LIMIT times;
# `clicks` tells how many it took. Fails when they are not so after the last.
click_until_walking_buttons() {
  local wanted=$1 limit=$2 button=$3 now
  clicks=0
  for (( ; ; )); do
    now=hidden
    if walking_buttons_shown; then now=shown; fi
    [ "$now" = "$wanted" ] && return 0
    clicks=$((clicks + 1))
    [ "$clicks" -le "$limit" ] || return 1
    press_button "$button"
    settle
  done
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
# KEY, pressed and released on the display's keyboard once the window has the focus. (Sent to
# the window instead, the release fails when a box closes on the press, and the key stays down
# on the display, repeating.)
press_in() {
  xdotool windowactivate --sync "$1"
  xdotool key "$2"
}
press_return_in() { press_in "$1" Return; }

# How the player presses the main window's buttons: "mouse" clicks them, "keyboard" presses
# their keys and answers the questions with Y.
hands=mouse

# Presses the main window's BUTTON (new_game, continue, walk, sword or land) with the hands.
press_button() {
  local x y key
  case "$1" in
    new_game) x=118 y=186 key=n ;;
    continue) x=118 y=146 key=Return ;;
    walk) x=58 y=156 key=Right ;;
    sword) x=178 y=156 key=z ;;
    land) x=58 y=204 key=v ;;
    *) fail "no button $1" ;;
  esac
  if [ "$hands" = keyboard ]; then press_in "$window" "$key"; else click "$x" "$y"; fi
}

# Answers Yes to the question box that opens within the time (tenths), Y on the keyboard, else
# Return on the box's default button; fails when none opens.
answer_yes_if_asked() {
  local box
  box=$(game_window "$game_pid" box "$1")
  [ -n "$box" ] || return 1
  if [ "$hands" = keyboard ]; then press_in "$box" y; else press_return_in "$box"; fi
}

# Starts PROGRAM with the environment's variables given, and the options after a separator "--"
# if any, and waits for its main window.
start_game() {
  local program=$1 variables=()
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do
    variables+=("$1")
    shift
  done
  [ $# -eq 0 ] || shift
  env "${variables[@]}" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$program" "$@" \
    > "$work/game.log" 2>&1 &
  game_pid=$!
  window=$(game_window "$game_pid" main 300)
  [ -n "$window" ] || fail "the game's window did not open"
}

# The main window's title as window managers read it (WM_NAME), in whatever locale the game runs,
# must be TITLE.
check_title() {
  local title
  title=$(LC_ALL=C.UTF-8 xprop -id "$window" WM_NAME)
  [[ "$title" == *"\"$1\"" ]] || fail "the window's WM_NAME is not \"$1\": $title"
}

# A new game, a walk until an enemy comes, the fight until a win or a death, and the land, with
# the hands.
play_round() {
  echo "-- NEW GAME"
  press_button new_game
  answer_yes_if_asked 50 || fail "NEW GAME asked nothing"
  settle
  walking_buttons_shown || fail "no walking buttons after NEW GAME"

  echo "-- walking until an enemy comes"
  click_until_walking_buttons hidden 80 walk || fail "no enemy came in 80 steps"
  echo "   an enemy after $clicks steps"

  echo "-- fighting until a win or a death"
  click_until_walking_buttons shown 60 sword || fail "the fight did not end in 60 turns"
  echo "   the fight ended after $clicks turns"

  echo "-- the land"
  press_button land
  if answer_yes_if_asked 30; then echo "   bought, or refused for want of money"; fi
  settle
}

# Waits for the game to end after its main window was closed; it must end with status 0.
wait_for_the_end() {
  wait_until_gone "$game_pid" 300
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
}

# The save and its backup in SAVE_FOLDER: a new game's ゾエル played on through a fight.
check_round_save() {
  local save_folder=$1
  for file in my.dat my.dat.bak; do
    [ -f "$save_folder/$file" ] || fail "no $file in $save_folder"
  done
  # Line 1 the name ゾエル (Shift-JIS); the fight shows in lines 3, 6 and 8: a win brings
  # experience or a level, a death leaves 1 HP.
  line() { sed -n "$1p" "$save_folder/my.dat" | tr -d '\r'; }
  [ "$(line 1 | iconv -f CP932 -t UTF-8)" = "ゾエル" ] || fail "the save is not the new game's ゾエル"
  [ "$(line 8)" -gt 0 ] || [ "$(line 3)" -gt 1 ] || [ "$(line 6)" -eq 1 ] ||
    fail "the save shows no fight: level $(line 3), HP $(line 6), experience $(line 8)"
}

play() {
  local program=$1 save_folder=$2
  shift 2
  start_game "$program" "$@"
  [ -z "$(game_window "$game_pid" box 5)" ] || fail "a box opened at the start"
  check_title "ザンドリア　ver1.6"
  play_round

  echo "-- a second copy on the same save"
  env "$@" QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=dummy "$program" > "$work/second.log" 2>&1 &
  local second=$!
  local refusal
  refusal=$(game_window "$second" box 300)
  [ -n "$refusal" ] || fail "the second copy said nothing: $(cat "$work/second.log")"
  press_return_in "$refusal"
  local status=0
  wait "$second" || status=$?
  [ "$status" -eq 1 ] || fail "the second copy ended with status $status, not 1"

  echo "-- the window manager's close message"
  "$close_window" "$window"
  wait_for_the_end
  check_round_save "$save_folder"
}

# The round with the keyboard alone, closed with the window manager's key (Alt+F4).
play_with_keys() {
  local program=$1 save_folder=$2
  shift 2
  start_game "$program" "$@"
  hands=keyboard
  play_round
  echo "-- Alt+F4"
  press_in "$window" alt+F4
  wait_for_the_end
  hands=mouse
  check_round_save "$save_folder"
}

# The English title: the English catalogue's text for the Japanese one.
english_title() {
  sed -n '/^msgid "ザンドリア　ver1.6"$/{n;s/^msgstr "\(.*\)"$/\1/p;}' "$here/../../po/en.po"
}

# A short session in English, started as start_game starts PROGRAM: the English title,
# "COUTINUE" and three steps with the keyboard (and with switch_to_japanese=yes, Ctrl+L and one
# step more in Japanese), the close message; the save must have changed.
play_in_english() {
  local program=$1 save_folder=$2
  shift 2
  cp "$save_folder/my.dat" "$work/before.dat"
  start_game "$program" "$@"
  local title
  title=$(english_title)
  [ -n "$title" ] || fail "no English title in po/en.po"
  check_title "$title"
  hands=keyboard
  press_button continue
  settle
  for _ in 1 2 3; do
    press_button walk
    settle
  done
  if [ "$switch_to_japanese" = yes ]; then
    press_in "$window" ctrl+l
    press_button walk
    settle
  fi
  hands=mouse
  "$close_window" "$window"
  wait_for_the_end
  if cmp -s "$save_folder/my.dat" "$work/before.dat"; then fail "the English steps were not saved"; fi
  local run
  run=$(newest_run "$save_folder")
  grep -q -x 'language en' "$run" || fail "the session's run is not in English"
  if [ "$switch_to_japanese" = yes ]; then
    # The header's language, then the switch where Ctrl+L came.
    [ "$(grep -c -x 'language ja' "$run")" -eq 1 ] || fail "the run does not record Ctrl+L: $(cat "$run")"
  fi
}
switch_to_japanese=no

# The close message during a fight's turn, the pointer still after its click on "剣": the game
# must save and end once the turn is over, with nothing else to wake it.
close_during_a_fight() {
  local program=$1 save_folder=$2
  shift 2
  start_game "$program" "$@"
  echo "-- COUTINUE, then the close message during a fight's turn"
  press_button continue
  settle
  click_until_walking_buttons hidden 80 walk || fail "no enemy came in 80 steps"
  cp "$save_folder/my.dat" "$work/before.dat"
  press_button sword
  local start=$SECONDS
  "$close_window" "$window"
  wait_until_gone "$game_pid" 150
  if kill -0 "$game_pid" 2> /dev/null; then
    fail "the game was still open 15 s after the close message"
  fi
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  [ "$status" -eq 0 ] || fail "the game ended with status $status"
  echo "   ended $((SECONDS - start)) s after the close message"
  if cmp -s "$save_folder/my.dat" "$work/before.dat"; then
    fail "the steps and the turn were not saved"
  fi
}

# The wins since the last chapter in the save of SAVE_FOLDER: its last line.
wins_in() {
  sed -n '1094p' "$1/my.dat" | tr -d '\r'
}

# Sessions of "COUTINUE", a walk until an enemy comes and the fight to its end, each closed and
# its run verified, until the save of SAVE_FOLDER holds a fight won (at most three).
win_a_fight() {
  local program=$1 save_folder=$2 data_folder=$3
  shift 3
  for round in 1 2 3; do
    [ "$(wins_in "$save_folder")" -gt 0 ] && return 0
    keep_start "$data_folder" "$save_folder" "$work/start-win-$round"
    start_game "$program" "$@"
    press_button continue
    settle
    click_until_walking_buttons hidden 80 walk || fail "no enemy came in 80 steps"
    click_until_walking_buttons shown 60 sword || fail "the fight did not end in 60 turns"
    "$close_window" "$window"
    wait_for_the_end
    verify_run "$save_folder" "$work/start-win-$round"
  done
  [ "$(wins_in "$save_folder")" -gt 0 ] || fail "no fight was won in three sessions"
}

# "COUTINUE", then the walk's key four times at once: the presses after the first come during
# its pause, are held and handed back one after the other once it is over; then the close.
hold_keys_during_a_pause() {
  local program=$1
  shift
  start_game "$program" "$@"
  hands=keyboard
  press_button continue
  settle
  xdotool windowactivate --sync "$window"
  xdotool key --delay 30 Right Right Right Right
  settle
  hands=mouse
  "$close_window" "$window"
  wait_for_the_end
}

# "COUTINUE" and a step, then the game killed (SIGKILL) before it saves: its run ends where it
# stood. While it runs, the export of a score is refused.
kill_a_session() {
  local program=$1 save_folder=$2
  shift 2
  start_game "$program" "$@"
  press_button continue
  settle
  press_button walk
  settle
  if "$program" --export-score "$work/during.txt" 2> "$work/export.log"; then
    fail "a score was exported while the game held its save"
  fi
  grep -q "a game is running on" "$work/export.log" ||
    fail "the export during the game did not say why: $(cat "$work/export.log")"
  kill -KILL "$game_pid"
  wait "$game_pid" 2> /dev/null || true
  game_pid=
  ! grep -q '^saved ' "$(newest_run "$save_folder")" || fail "the killed session's run has an end"
}

# The score of SAVE_FOLDER's game exported by PROGRAM to FILE and checked by CHECKER on the
# data it finds itself; the check's output is in FILE.log.
export_and_verify() {
  local program=$1 checker=$2 file=$3
  shift 3
  env "$@" "$program" --export-score "$file" > "$work/export.log" 2>&1 ||
    fail "no score file was written: $(cat "$work/export.log")"
  grep -q '^zandoria: wrote ' "$work/export.log" ||
    fail "the export did not say what it wrote: $(cat "$work/export.log")"
  if ! "$checker" --verify-score "$file" > "$file.log" 2>&1; then
    mkdir -p "$build/failed-runs"
    cp "$file" "$build/failed-runs/real-window-$(date +%s)-$(basename "$file")"
    fail "the score did not verify: $(cat "$file.log")"
  fi
  grep -q '^note: verified means ' "$file.log" || fail "the verdict has no note: $(cat "$file.log")"
  echo "   $(grep '^score verified' "$file.log")"
}

# The folder a session begins on, as the replay tool plays it: the data files of DATA_FOLDER/dat
# and the save of SAVE_FOLDER, in DEST/dat, and the English edition's DATA_FOLDER/en in DEST/en.
keep_start() {
  local data_folder=$1 save_folder=$2 dest=$3
  mkdir -p "$dest/dat"
  find "$data_folder/dat" -maxdepth 1 -type f ! -name 'my.dat*' -exec cp {} "$dest/dat/" \;
  cp -r "$data_folder/en" "$dest/"
  if [ -f "$save_folder/my.dat" ]; then cp "$save_folder/my.dat" "$dest/dat/my.dat"; fi
}

# The newest run file of the save folder.
newest_run() {
  find "$1/runs" -name 'run-*.txt' | sort -t- -k2 -n | tail -n 1
}

# The newest run file of the save folder must replay to "run verified" on the start kept.
verify_run() {
  local save_folder=$1 start=$2 run
  run=$(newest_run "$save_folder")
  [ -n "$run" ] || fail "no run file in $save_folder/runs"
  rm -rf "$work/check"
  cp -r "$start" "$work/check"
  if ! "$build/zandoria-replay" --run "$run" "$work/check" > "$work/replay.log" 2>&1; then
    mkdir -p "$build/failed-runs"
    cp "$run" "$build/failed-runs/real-window-$(date +%s)-$(basename "$run")"
    fail "the session's run did not verify: $(tail -n 3 "$work/replay.log")"
  fi
  echo "   $(basename "$run"): $(tail -n 1 "$work/replay.log")"
}

home=$work/home
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
user_env=(HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data"
  XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/runtime")

echo "-- the build folder's game, as a copy beside its files"
copy_portable_game "$build" "$work/game"
keep_start "$work/game" "$work/game/dat" "$work/start-portable"
play "$work/game/zandoria" "$work/game/dat" "${user_env[@]}"
verify_run "$work/game/dat" "$work/start-portable"
[ -f "$work/game/投稿.txt" ] || fail "no 投稿.txt beside the game"
keep_start "$work/game" "$work/game/dat" "$work/start-fight"
close_during_a_fight "$work/game/zandoria" "$work/game/dat" "${user_env[@]}"
verify_run "$work/game/dat" "$work/start-fight"
echo "-- the score of the two sessions"
"$work/game/zandoria" --export-score "$work/score.txt" || fail "no score file was written"
if ! "$build/zandoria-replay" --verify-score "$work/score.txt" "$work/start-portable" \
  > "$work/score.log" 2>&1; then
  mkdir -p "$build/failed-runs"
  cp "$work/score.txt" "$build/failed-runs/real-window-$(date +%s)-score.txt"
  fail "the score did not verify: $(cat "$work/score.log")"
fi
echo "   $(grep "^score verified" "$work/score.log")"

echo "-- a fight won before the next NEW GAME"
win_a_fight "$work/game/zandoria" "$work/game/dat" "$work/game" "${user_env[@]}"

echo "-- the copy again, with the keyboard alone: a NEW GAME after $(wins_in "$work/game/dat") wins"
wins_before=$(wins_in "$work/game/dat")
keep_start "$work/game" "$work/game/dat" "$work/start-keys"
play_with_keys "$work/game/zandoria" "$work/game/dat" "${user_env[@]}"
verify_run "$work/game/dat" "$work/start-keys"
# The run writes a key as the click it made, after the key's name in a comment: every click must
# have come from a key.
run=$(newest_run "$work/game/dat")
awk '/^click / && previous !~ /^# key / { mouse = 1 } /^# key / { keys++ } { previous = $0 }
  END { exit !(keys > 0 && !mouse) }' "$run" || fail "not every click came from a key: $(cat "$run")"

echo "-- keys held during a pause"
keep_start "$work/game" "$work/game/dat" "$work/start-held"
hold_keys_during_a_pause "$work/game/zandoria" "${user_env[@]}"
verify_run "$work/game/dat" "$work/start-held"
echo "-- a session killed"
kill_a_session "$work/game/zandoria" "$work/game/dat" "${user_env[@]}"

echo "-- the copy in English, from the environment's language"
keep_start "$work/game" "$work/game/dat" "$work/start-english"
play_in_english "$work/game/zandoria" "$work/game/dat" "${user_env[@]}" LANG=en_US.UTF-8 --
verify_run "$work/game/dat" "$work/start-english"
echo "-- the copy in English, from the option"
keep_start "$work/game" "$work/game/dat" "$work/start-option"
switch_to_japanese=yes
play_in_english "$work/game/zandoria" "$work/game/dat" "${user_env[@]}" -- --language en
switch_to_japanese=no
verify_run "$work/game/dat" "$work/start-option"

echo "-- the score of the copy's game since its last NEW GAME, checked beside the copy"
export_and_verify "$work/game/zandoria" "$work/game/zandoria-replay" "$work/chain.txt" \
  "${user_env[@]}"
grep -q "^score verified, kept from before NEW GAME: $wins_before wins\?\(,\|$\)" "$work/chain.txt.log" ||
  fail "the verdict does not name the $wins_before wins kept: $(cat "$work/chain.txt.log")"
grep -q '^session [0-9]*: passed over: cut off before its end' "$work/chain.txt.log" ||
  fail "the killed session was not passed over: $(cat "$work/chain.txt.log")"

echo "-- the installed game"
cmake --install "$build" --prefix "$work/prefix" > /dev/null
play "$work/prefix/bin/zandoria" "$home/data/zandoria" "${user_env[@]}"
[ -f "$home/data/zandoria/投稿.txt" ] || fail "no 投稿.txt in the player's folder"
export_and_verify "$work/prefix/bin/zandoria" "$work/prefix/bin/zandoria-replay" \
  "$work/installed.txt" "${user_env[@]}"
echo "-- the real window: all checks passed"
