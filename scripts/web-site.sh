#!/usr/bin/env bash
# Puts the web edition's page together in WEB_DIR/site/, beside the program that the build
# linked there (zandoria.js, zandoria.wasm):
#   - the game's data from the native build NATIVE_DIR as one package (data.js, zandoria.data)
#     that the page loads into /game: dat/ (without the build's save and the MIDI files), the
#     new game's save as dat/my.dat, cg/, ui/ and the English edition's en/;
#   - music/NAME.opus and NAME.ogg: each tune of dat/ rendered by FluidSynth with the desktop's
#     SoundFont and level, compressed by opusenc (32 kb/s) and oggenc (quality 3);
#   - zandoria-gothic.woff2: the characters the game, its catalogue and the page use, cut from
#     IPA P Gothic under a name of its own (scripts/make-web-font.py), its licence beside it;
#   - the page itself (src/web/index.html, page.css, page.js);
#   - each file that compresses, also compressed as FILE.br and FILE.gz, for servers that send
#     those (scripts/web-server.py does).
# Only what is older than its sources is made again.
#   scripts/web-site.sh NATIVE_DIR WEB_DIR
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: scripts/web-site.sh NATIVE_DIR WEB_DIR" >&2; exit 2; }
source=$(cd "$(dirname "$0")/.." && pwd)
native=$(cd "$1" && pwd)
web=$(cd "$2" && pwd)
site=$web/site
mkdir -p "$site/music"

# newer OUTPUT INPUTS...: true when OUTPUT is missing or older than one of the inputs.
stale() {
  local output=$1
  shift
  [ -e "$output" ] || return 0
  for input in "$@"; do [ "$input" -nt "$output" ] && return 0; done
  return 1
}

# The data package.
stage=$web/game-data
rm -rf "$stage"
mkdir -p "$stage/dat"
find "$native/dat" -maxdepth 1 -type f ! -name my.dat ! -name '*.mid' ! -name 'my.dat.*' \
  ! -name '.*' -exec cp -p {} "$stage/dat/" \;
cp -p "$native/new_game/my.dat" "$stage/dat/my.dat"
cp -rp "$native/cg" "$native/ui" "$stage/"
mkdir -p "$stage/en"
cp -rp "$native/en/dat" "$native/en/ui" "$native/en/messages.mo" "$stage/en/"
packager=$(dirname "$(readlink -f "$(command -v emcc)")")/tools/file_packager.py
if stale "$site/zandoria.data" $(find "$stage" -type f) || [ "$packager" -nt "$site/data.js" ]; then
  # Its reminder that the program needs a file system (it has one) is left out.
  if ! messages=$(cd "$web" && python3 "$packager" "$site/zandoria.data" \
    --preload "game-data@/game" --js-output="$site/data.js" --no-node 2>&1 > /dev/null); then
    echo "$messages" >&2
    exit 1
  fi
  grep -v '^Remember to build' <<< "$messages" >&2 || true
fi

# The music.
soundfont=/usr/share/sounds/sf2/TimGM6mb.sf2
for tune in "$native"/dat/*.mid; do
  name=$(basename "$tune" .mid)
  if stale "$site/music/$name.opus" "$tune" || stale "$site/music/$name.ogg" "$tune"; then
    wave=$web/$name.wav
    fluidsynth -ni -q -g 0.4 -r 48000 -F "$wave" "$soundfont" "$tune" > /dev/null
    opusenc --quiet --bitrate 32 "$wave" "$site/music/$name.opus"
    oggenc --quiet -q 3 -o "$site/music/$name.ogg" "$wave"
    rm -f "$wave"
  fi
done

# The font.
font_sources=("$source/scripts/make-web-font.py" "$source/po/en.po" "$source/src/web/page.js"
  "$source/src/web/index.html")
mapfile -t code < <(find "$source/src" -name '*.cpp' -o -name '*.h')
if stale "$site/zandoria-gothic.woff2" "${font_sources[@]}" "${code[@]}" $(find "$stage" -name '*.dat'); then
  /usr/bin/python3 "$source/scripts/make-web-font.py" "$site/zandoria-gothic.woff2" \
    "${font_sources[@]:1}" "${code[@]}" $(find "$stage" -name '*.dat')
fi
cp -p /usr/share/doc/fonts-ipafont-gothic/copyright "$site/LICENSE-font.txt"

# The page.
cp -p "$source/src/web/index.html" "$source/src/web/page.css" "$source/src/web/page.js" "$site/"

# The compressed copies.
for file in "$site"/*.html "$site"/*.css "$site"/*.js "$site"/*.wasm "$site"/*.data \
  "$site"/*.txt; do
  stale "$file.br" "$file" && brotli -f -q 11 -o "$file.br" "$file"
  stale "$file.gz" "$file" && gzip -9 -n -c "$file" > "$file.gz"
done
exit 0
