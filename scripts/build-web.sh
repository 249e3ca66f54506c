#!/usr/bin/env bash
# Builds the web edition with emscripten into WEB_DIR: the replay tool for node and the page,
# with the data files that the native build in NATIVE_DIR generated (its dat/, cg/ and en/).
#   scripts/build-web.sh NATIVE_DIR WEB_DIR
# scripts/web.sh and the web tests of CTest call it; scripts/install-deps.sh web installs what it
# needs.
set -euo pipefail
[ $# -eq 2 ] || { echo "usage: scripts/build-web.sh NATIVE_DIR WEB_DIR" >&2; exit 2; }
source=$(cd "$(dirname "$0")/.." && pwd)
native=$(cd "$1" && pwd)
web=$2
# emscripten's tools run on node and load Debian's acorn, which a node from elsewhere does not
# find by itself.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
toolchain=$(dirname "$(readlink -f "$(command -v emcc)")")/cmake/Modules/Platform/Emscripten.cmake
[ -f "$toolchain" ] || toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# Not emcmake: it gives node a flag that node 20 refuses. Compiler launchers of the environment
# (ccache) are left out, since they do not know emscripten's compiler.
env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
  cmake -S "$source" -B "$web" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node)" -DCMAKE_BUILD_TYPE=Release \
  -DZANDORIA_WERROR=ON -DZANDORIA_NATIVE_BUILD="$native" > /dev/null
cmake --build "$web" -j "$(nproc)" --target zandoria-replay zandoria_site
