#!/usr/bin/env bash
# The game read and played through the desktop's accessibility bus (AT-SPI), as a screen reader
# does (atspi_play.py), on a virtual X display with a D-Bus session of its own. Exits 77
# (skipped) with a message where Xvfb, dbus-run-session or Python's pyatspi is missing, or the
# display cannot start.
#   tests/accessibility/atspi_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/real_window/virtual_display.sh
. "$here/../real_window/virtual_display.sh"
work=$(mktemp -d)
trap 'stop_and_remove "$work"' EXIT

skip() {
  echo "atspi: SKIPPED, $*" >&2
  exit 77
}
command -v Xvfb > /dev/null || skip "Xvfb is missing"
command -v dbus-run-session > /dev/null || skip "dbus-run-session is missing"
# The system's Python, where Debian puts pyatspi, before any other on the PATH.
python=
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import pyatspi' 2> /dev/null; then
    python=$candidate
    break
  fi
done
[ -n "$python" ] || skip "Python's pyatspi is missing"
start_virtual_display "$work" || skip "the virtual display (Xvfb) could not start"

copy_portable_game "$build" "$work/game"
dbus-run-session -- "$python" "$here/atspi_play.py" "$work/game/zandoria"
