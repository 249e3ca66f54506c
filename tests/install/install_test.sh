#!/usr/bin/env bash
# The game as a desktop installs it, from a build folder (a packager's: -DBUILD_TESTING=OFF
# -DZANDORIA_DEBIAN_BUILDFLAGS=ON):
#   - installed into a new prefix, its menu entry and its AppStream metadata (also with the
#     project's web addresses) pass their validators, the entry named after the metadata's id;
#   - the installed game, started twice on a virtual display with a new, empty home, keeps the
#     player's files in $XDG_DATA_HOME/zandoria/ (or ~/.local/share/zandoria/ without it) and
#     writes nothing under the prefix; the checker installed beside it, zandoria-replay, answers
#     --help and --version and verifies the session recorded, on the installed data and the save
#     the session began on;
#   - installed into a home's ~/.local, its data and the player's files lie in different
#     folders, and the uninstall target removes the installation and leaves the player's files;
#   - the Debian package holds the same files (the program in /usr/games), depends on the
#     libraries, and lintian reports no error, no warning and none of the hardening's and the
#     stripping's information tags; built again with the files newer, it has the same bytes
#     (SOURCE_DATE_EPOCH, by default the time of the last commit); without dpkg-shlibdeps cpack
#     fails.
#   tests/install/install_test.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git -C "$here" log -1 --format=%ct)}
export SOURCE_DATE_EPOCH

fail() {
  echo "install_test: $*" >&2
  exit 1
}

echo "-- installing into a new prefix"
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > /dev/null
data=share/games/zandoria
for file in bin/zandoria bin/zandoria-replay share/man/man6/zandoria.6.gz \
  share/man/man6/zandoria-replay.6.gz \
  share/doc/zandoria/copyright share/doc/zandoria/changelog.gz \
  $data/dat/my.dat $data/dat/name.dat $data/dat/story1.dat \
  $data/dat/key.wav $data/dat/theme.mid $data/cg/e0.bmp \
  $data/en/dat/name.dat $data/en/dat/story1.dat $data/en/messages.mo; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for size in 16 32 48 64 128 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/zandoria.png" ] ||
    fail "the ${size}x${size} icon is not installed"
done
metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
[ -f "${metainfo[0]}" ] || fail "no AppStream metadata is installed"
# Software centres tie the metadata to the menu entry by the entry's file name.
id=$(basename "${metainfo[0]}" .metainfo.xml)
desktop=$prefix/share/applications/$id.desktop
[ -f "$desktop" ] || fail "no menu entry $id.desktop, named after the metadata's id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "${metainfo[0]}" ||
  fail "the metadata does not launch $id.desktop"
[ -z "$(find "$prefix" -name 'my.dat.bak' -o -name '投稿.txt')" ] ||
  fail "a player's file is installed"

echo "-- validating the menu entry and the metadata"
desktop-file-validate "$desktop"
appstreamcli validate --no-net "${metainfo[@]}"
# With the project's web addresses given, the metadata names them and the screenshots.
cmake -S "$here/../.." -B "$work/with-urls" -DBUILD_TESTING=OFF \
  -DZANDORIA_HOMEPAGE_URL=https://zandoria.example.org \
  -DZANDORIA_BUGTRACKER_URL='https://zandoria.example.org/issues?state=open&sort=new' \
  -DZANDORIA_HELP_URL=https://zandoria.example.org/help > /dev/null
with_urls=$work/with-urls/packaging/$id.metainfo.xml
appstreamcli validate --no-net "$with_urls"
for url in '<url type="homepage">https://zandoria.example.org</url>' \
  '<url type="bugtracker">https://zandoria.example.org/issues?state=open&amp;sort=new</url>' \
  '<url type="help">https://zandoria.example.org/help</url>' \
  '<image>https://zandoria.example.org/screenshots/title-en-zoom2.png</image>' \
  '<image xml:lang="ja">https://zandoria.example.org/screenshots/title-ja-zoom2.png</image>'; do
  grep -qF "$url" "$with_urls" || fail "the metadata with web addresses lacks $url"
done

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

echo "-- the installed checker"
"$prefix/bin/zandoria-replay" --version | grep -qx "zandoria-replay [0-9.]*" ||
  fail "zandoria-replay --version does not say its version"
"$prefix/bin/zandoria-replay" --help | grep -q -- '--verify-score FILE \[FOLDER\]' ||
  fail "zandoria-replay --help does not tell --verify-score"
# The first session, on the installed data and the new game's save it began on (kept beside
# its run).
run=$home/data/zandoria/runs/run-1.txt
for file in "$run" "${run%.txt}-start.dat"; do
  [ -f "$file" ] || fail "the first session was not recorded: no $file"
done
cp -r "$prefix/$data" "$work/start"
cp "${run%.txt}-start.dat" "$work/start/dat/my.dat"
"$prefix/bin/zandoria-replay" --run "$run" "$work/start" > "$work/replay.log" ||
  fail "the installed checker did not verify the session: $(tail -n 1 "$work/replay.log")"
# The game began before that session: no score can be checked, and the export says so.
if env HOME="$home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" \
  "$prefix/bin/zandoria" --export-score "$work/score.txt" 2> "$work/export.log"; then
  fail "a score was exported without a NEW GAME"
fi
grep -q "do not go back to a NEW GAME" "$work/export.log" ||
  fail "the export did not say why: $(cat "$work/export.log")"

echo "-- installed for one user into ~/.local, played and uninstalled"
user=$work/user
mkdir -p "$user/runtime"
chmod 700 "$user/runtime"
cmake --install "$build" --prefix "$user/.local" > /dev/null
cp "$build/installed_files.txt" "$work/user-installed"
env -u XDG_DATA_HOME HOME="$user" XDG_CONFIG_HOME="$user/.config" XDG_CACHE_HOME="$user/.cache" \
  XDG_RUNTIME_DIR="$user/runtime" "$here/play_once.sh" "$user/.local/bin/zandoria"
game_data=$user/.local/$data
player=$user/.local/share/zandoria
[ -f "$game_data/dat/name.dat" ] || fail "no data in $game_data"
[ -f "$player/my.dat" ] || fail "the game did not save in $player"
case "$game_data/" in "$player/"*) fail "the data lies in the player's folder" ;; esac
case "$player/" in "$game_data/"*) fail "the player's folder lies in the data" ;; esac
! grep -q "^$player/" "$work/user-installed" || fail "a file is installed in the player's folder"
cp -r "$player" "$work/player-before"
cmake --build "$build" --target uninstall > /dev/null
while read -r file; do
  [ ! -e "$file" ] || fail "the uninstallation left $file"
done < "$work/user-installed"
for folder in "$game_data" "$user/.local/share/doc/zandoria"; do
  [ ! -e "$folder" ] || fail "the uninstallation left $folder"
done
diff -r "$work/player-before" "$player" || fail "the uninstallation changed the player's files"

echo "-- building the Debian package"
rm -f "$build"/zandoria_*.deb
(cd "$build" && cpack -G DEB > "$work/cpack.log") || {
  cat "$work/cpack.log" >&2
  fail "cpack failed"
}
package=("$build"/zandoria_*.deb)
[ -f "${package[0]}" ] || fail "cpack made no zandoria_*.deb"
lintian --allow-root --display-info --fail-on error,warning "${package[0]}" | tee "$work/lintian.log"
! grep -E 'hardening-no-bindnow|hardening-no-fortify-functions|binary-has-unneeded-section' \
  "$work/lintian.log" > /dev/null || fail "lintian finds the binary unhardened or not stripped"
[ "$(dpkg-deb -f "${package[0]}" Version)" = "$(sed -n 's/^zandoria (\(.*\)).*/\1/p' \
  "$build/packaging/changelog.Debian")" ] || fail "the package's version is not its changelog's"
depends=$(dpkg-deb -f "${package[0]}" Depends)
for library in libqt6widgets6 libsdl2 libfluidsynth; do
  [[ "$depends" == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done
ar t "${package[0]}" | grep -qx 'data.tar.xz' || fail "the package's data is not xz-compressed"

# The package's files are the installation's, with the prefix /usr and the program in games/,
# and the package's changelog and lintian's overrides.
dpkg-deb -c "${package[0]}" | awk '$1 !~ /^d/ {print $6}' | sed 's#^\./usr/##' | sort > "$work/packaged"
{
  (cd "$prefix" && find . -type f | sed 's#^\./##; s#^bin/#games/#')
  echo share/doc/zandoria/changelog.Debian.gz
  echo share/lintian/overrides/zandoria
} | sort > "$work/installed-files"
diff -u "$work/installed-files" "$work/packaged" || fail "the package holds other files than the installation"

echo "-- the same package again, from files as new as a rebuild's"
mv "${package[0]}" "$work/first.deb"
find "$build/zandoria" "$build/dat" "$build/cg" "$build/new_game" "$build/icons" \
  "$build/packaging" -maxdepth 1 -type f -exec touch {} +
(cd "$build" && cpack -G DEB > "$work/cpack.log") || {
  cat "$work/cpack.log" >&2
  fail "cpack failed the second time"
}
cmp "$work/first.deb" "${package[0]}" || fail "two packages of one build differ"

echo "-- the package without dpkg-shlibdeps"
# Hidden in a mount namespace of cpack's own, which needs root; skipped elsewhere.
if unshare -m true 2> /dev/null; then
  status=0
  shlibdeps=$(command -v dpkg-shlibdeps)
  (cd "$build" && unshare -m sh -c "mount --bind /dev/null '$shlibdeps' && exec cpack -G DEB") \
    > "$work/cpack.log" 2>&1 || status=$?
  if [ "$status" -eq 0 ] || ! grep -q 'The Debian package needs dpkg-shlibdeps' "$work/cpack.log"; then
    cat "$work/cpack.log" >&2
    fail "cpack did not fail for want of dpkg-shlibdeps"
  fi
else
  echo "   skipped: hiding dpkg-shlibdeps needs root (unshare -m)"
fi
rm -f "$build"/zandoria_*.deb
mv "$work/first.deb" "${package[0]}"
echo "-- installation and package: all checks passed"
