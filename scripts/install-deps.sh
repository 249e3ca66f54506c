#!/usr/bin/env bash
# Installs the Debian (or Ubuntu) packages that are missing, by their unversioned names:
#   scripts/install-deps.sh run      what building the game and running it needs (scripts/run.sh)
#   scripts/install-deps.sh package  that, and what README.md's Install section needs: Ninja and
#                                    the Debian package's tools
#   scripts/install-deps.sh test     all that, and what the tests, the sanitizers, the fuzzing,
#                                    the package's checks and the review scripts need
#                                    (scripts/test.sh)
#   scripts/install-deps.sh web      what the web edition's build and its tests need (scripts/web.sh,
#                                    the web tests of scripts/test.sh): emscripten, node where
#                                    none is installed, Chromium and its driver, and the tools
#                                    that render the music and cut the font
# As root it runs apt-get itself; as anyone else through sudo, and says so first.
set -euo pipefail

run_packages=(
  cmake g++ make pkg-config
  # the catalogues of the game's texts in other languages (msgfmt)
  gettext
  qt6-base-dev libfontconfig-dev libsdl2-dev libfluidsynth-dev zlib1g-dev
  # input held during a pause goes back through the window system's queue
  # (qpa/qwindowsysteminterface.h)
  qt6-base-private-dev
  # the loss of the X display is noticed on GLib's main loop, before Qt ends the program
  libglib2.0-dev libxcb1-dev
  fonts-ipafont-gothic timgm6mb-soundfont
  # scripts/run.sh without a display: a virtual one, the search for the window (xprop of
  # x11-utils tells it from a box) and its screenshot
  xvfb xauth xdotool x11-utils imagemagick
)
# README.md's Install section: the Ninja build, the hardening flags (dpkg-buildflags), the
# Debian package's dependencies (dpkg-shlibdeps, which needs file)
package_packages=(ninja-build dpkg-dev file)
test_packages=(
  python3 libgtest-dev libgmock-dev ccache
  # the sanitizers and libFuzzer
  clang libclang-rt-dev
  # the installation and the package: their validators and lintian
  desktop-file-utils appstream lintian
  # scripts/sound-review.sh
  fluidsynth sox
  x11-apps
  # tools/bench/responsiveness.sh: a window manager
  openbox
  # tests/accessibility/: a D-Bus session, the accessibility bus and its Python client
  dbus-daemon at-spi2-core python3-pyatspi
)

web_packages=(
  cmake make python3 gettext g++ zlib1g-dev
  # the rules compiled to WebAssembly; its optimiser
  emscripten binaryen
  # the tunes rendered and compressed at build time
  fluidsynth timgm6mb-soundfont opus-tools vorbis-tools
  # the web font: a subset of the game's face, as WOFF2
  fonts-ipafont-gothic fonttools woff2
  # the page's files pre-compressed
  brotli gzip
  # the page's tests: a real browser, driven through its DevTools protocol
  chromium chromium-driver
)
# A node from elsewhere (with its npm) counts; Debian's otherwise.
command -v node > /dev/null || web_packages+=(nodejs)
command -v npm > /dev/null || web_packages+=(npm)

case "${1:-}" in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  *)
    echo "usage: scripts/install-deps.sh run|package|test|web" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null; then
    echo "These packages are missing: ${missing[*]}" >&2
    echo "Installing them needs root: run this as root, or install sudo." >&2
    exit 1
  fi
  echo "Not root: installing the missing packages through sudo."
  as_root=(sudo)
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
