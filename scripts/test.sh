#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, with warnings as errors:
#   0. the include rules and the link lists of HACKING.md;
#   1. the full build (game, tools, tests) with its tests, the game played once from the build
#      folder, and played in a real window with a window manager as a copy of the build folder
#      and as installed from it; among the tests, the web edition built once by emscripten and
#      played under node;
#   2. a packager's build (Ninja, without the tests, with Debian's flags), installed, played once
#      as installed, installed into a home's ~/.local and uninstalled, and packaged for Debian
#      twice, byte for byte the same;
#   3. the toolkit-free game's tests and those of the sound output again under AddressSanitizer
#      and UndefinedBehaviorSanitizer;
#   4. a short soak of the game core and the save killed midway, under the same sanitizers;
#   5. the fuzz targets, built optimised, for 30 seconds each under the same sanitizers.
# Everything runs without a locale, as for a fresh user whose login sets no LANG: the C locale,
# in which the game's windows must still be found and their titles right.
set -euo pipefail
cd "$(dirname "$0")/.."
while read -r variable; do unset "$variable"; done < <(compgen -e | grep -E '^(LANG|LANGUAGE|LC_.*)$')

scripts/install-deps.sh test
scripts/install-deps.sh web
jobs=$(nproc)

echo "== include rules and link lists"
scripts/check-includes.py

echo "== full build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DZANDORIA_WERROR=ON \
  > /dev/null
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
  ctest --test-dir build --output-on-failure -j "$jobs"
tests/install/build_tree_test.sh build
tests/real_window/play_test.sh build

echo "== a packager's build: Ninja, without the tests, installed and packaged"
# The times the build and the package write (Qt's resources, the package's files): the last
# commit's, so that two builds of one commit give the same bytes.
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct)
export SOURCE_DATE_EPOCH
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
  -DZANDORIA_DEBIAN_BUILDFLAGS=ON > /dev/null
cmake --build build-package -j "$jobs"
tests/install/install_test.sh build-package
unset SOURCE_DATE_EPOCH

echo "== game rules and sound output under AddressSanitizer and UndefinedBehaviorSanitizer"
CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug \
  -DZANDORIA_SANITIZE=ON -DZANDORIA_CORE_ONLY=ON -DZANDORIA_CORE_WITH_AUDIO=ON \
  -DZANDORIA_FUZZ=OFF -DZANDORIA_WERROR=ON > /dev/null
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  SDL_AUDIODRIVER=dummy ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE soak

echo "== soak and killed saves under the same sanitizers"
# The tests labelled soak, run here to show their figures: random clicks through the whole game
# from the shipped and edited saves, then the game's save killed 200 times in a folder that
# takes new files and 200 times in one that does not, with a backup and without one
# (docs/testing.md, "Soak and killed saves").
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
build-sanitize/tests/soak/zandoria_soak --seed 1 --clicks 3000
build-sanitize/tests/save_kill/zandoria_save_kill --kills 200 --seed 1
build-sanitize/tests/save_kill/zandoria_save_kill --kills 200 --seed 2 --in-place
build-sanitize/tests/save_kill/zandoria_save_kill --kills 200 --seed 3 --in-place --no-backup
unset ASAN_OPTIONS UBSAN_OPTIONS

echo "== fuzzing the file readers, 30 s each"
# Optimised with debug information, as libFuzzer recommends: many times the inputs of -O0.
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZANDORIA_SANITIZE=ON -DZANDORIA_CORE_ONLY=ON -DZANDORIA_FUZZ=ON -DZANDORIA_WERROR=ON \
  > /dev/null
fuzz_targets=(fuzz_save_file fuzz_data_file fuzz_message_catalogue fuzz_story_script fuzz_run_file
  fuzz_score_file fuzz_wave_file fuzz_bitmap fuzz_tune)
cmake --build build-fuzz -j "$jobs" --target "${fuzz_targets[@]}"
# Each target with its seeds, and for the binary formats a dictionary of their words. The last
# lines show the coverage reached (cov: edges), or the fault found; the dictionary that
# libFuzzer recommends at the end is left out. An input that takes over 10 s is a fault too.
fuzz() {
  local target=$1 seeds=$2
  shift 2
  mkdir -p "build-fuzz/fuzz/corpus-$target"
  "build-fuzz/fuzz/$target" -max_total_time=30 -timeout=10 -print_final_stats=0 "$@" \
    "build-fuzz/fuzz/corpus-$target" "fuzz/$seeds" 2>&1 | grep -v -e '^"' -e '^######' | tail -n 3
}
fuzz fuzz_save_file seeds
fuzz fuzz_data_file seeds
fuzz fuzz_message_catalogue seeds-catalogue
fuzz fuzz_story_script seeds
fuzz fuzz_run_file seeds
fuzz fuzz_score_file seeds
fuzz fuzz_wave_file seeds-wave -dict=fuzz/wave.dict
fuzz fuzz_bitmap seeds-bitmap -dict=fuzz/bitmap.dict
fuzz fuzz_tune seeds-tune -dict=fuzz/tune.dict
echo "All tests passed."
