#!/usr/bin/env bash
# The game as a desktop installs it, from a build folder:
#   - installed into a new prefix, its menu entry and its AppStream metadata pass their
#     validators;
#   - the installed game, started twice on a virtual display with a new, empty home, keeps the
#     player's files in $XDG_DATA_HOME/zandoria/ (or ~/.local/share/zandoria/ without it) and
#     writes nothing under the prefix;
#   - the Debian package holds the same files (the program in /usr/games) and lintian reports
#     no error and no warning.
#   tests/install/install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "install_test: $*" >&2
  exit 1
}

echo "-- installing into a new prefix"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > /dev/null
for file in bin/zandoria share/applications/zandoria.desktop share/man/man6/zandoria.6.gz \
  share/doc/zandoria/copyright share/doc/zandoria/changelog.gz \
  share/zandoria/dat/my.dat share/zandoria/dat/name.dat share/zandoria/dat/story1.dat \
  share/zandoria/dat/key.wav share/zandoria/dat/theme.mid share/zandoria/cg/e0.bmp \
  share/zandoria/en/dat/name.dat share/zandoria/en/dat/story1.dat; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/zandoria.png" ] ||
    fail "the ${size}x${size} icon is not installed"
done
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "no AppStream metadata is installed"
[ -z "$(find "$prefix" -name 'my.dat.bak' -o -name '投稿.txt')" ] ||
  fail "a player's file is installed"

echo "-- validating the menu entry and the metadata"
desktop-file-validate "$prefix/share/applications/zandoria.desktop"
appstreamcli validate --no-net "${metainfo[@]}"

echo "-- playing the installed game with a new home"
home=$work/home
mkdir -p "$home/runtime"
chmod 700 "$home/runtime"
touch "$work/installed"
play() {  # env's options and variables for this run
  env "$@" HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" "$here/play_once.sh" "$prefix/bin/zandoria"
}
play XDG_DATA_HOME="$home/data"
for file in my.dat my.dat.bak 投稿.txt; do
  [ -f "$home/data/zandoria/$file" ] || fail "the game did not write \$XDG_DATA_HOME/zandoria/$file"
done
# Unset, the player's files go to the default of $XDG_DATA_HOME.
play -u XDG_DATA_HOME
[ -f "$home/.local/share/zandoria/my.dat" ] ||
  fail "without XDG_DATA_HOME the game did not save in ~/.local/share/zandoria/"
written=$(find "$prefix" -newer "$work/installed")
[ -z "$written" ] || fail "the game wrote under its prefix: $written"

echo "-- building the Debian package"
rm -f "$build"/zandoria_*.deb
(cd "$build" && cpack -G DEB > "$work/cpack.log") || {
  cat "$work/cpack.log" >&2
  fail "cpack failed"
}
package=("$build"/zandoria_*.deb)
[ -f "${package[0]}" ] || fail "cpack made no zandoria_*.deb"
lintian --allow-root --fail-on error,warning "${package[0]}"

# The package's files are the installation's, with the prefix /usr and the program in games/.
dpkg-deb -c "${package[0]}" | awk '$1 !~ /^d/ {print $6}' | sed 's#^\./usr/##' | sort > "$work/packaged"
(cd "$prefix" && find . -type f | sed 's#^\./##; s#^bin/#games/#') | sort > "$work/installed-files"
diff -u "$work/installed-files" "$work/packaged" || fail "the package holds other files than the installation"
echo "-- installation and package: all checks passed"
