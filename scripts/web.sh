#!/usr/bin/env bash
# The web edition: builds the page (the game's data generator natively in build-web/native/,
# the game by emscripten in build-web/) and serves it on this machine, printing its address:
#   scripts/web.sh [--port N]        serves build-web/site/ on 127.0.0.1 (N, else a free port)
#   scripts/web.sh --dist DIR        writes the page into DIR for any static host instead: it
#                                    must send .wasm as application/wasm, and may send the
#                                    compressed copies FILE.br and FILE.gz beside each file
# scripts/install-deps.sh web installs what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
port=0
dist=
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port=$2; shift 2 ;;
    --dist) dist=$2; shift 2 ;;
    *) echo "usage: scripts/web.sh [--port N | --dist DIR]" >&2; exit 2 ;;
  esac
done
scripts/install-deps.sh web
cmake -S . -B build-web/native -DCMAKE_BUILD_TYPE=Release -DZANDORIA_CORE_ONLY=ON \
  -DBUILD_TESTING=OFF > /dev/null
cmake --build build-web/native -j "$(nproc)" --target zandoria_data zandoria_catalogues
scripts/build-web.sh build-web/native build-web
if [ -n "$dist" ]; then
  mkdir -p "$dist"
  cp -r build-web/site/. "$dist/"
  echo "The page is in $dist"
  exit 0
fi
exec scripts/web-server.py build-web/site "$port"
