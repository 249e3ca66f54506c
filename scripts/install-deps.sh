#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, run and test. Needs root.
set -euo pipefail

packages=(
  cmake g++ clang libclang-rt-14-dev pkg-config make python3
  libgtest-dev libgmock-dev
  qt6-base-dev
  libsdl2-dev libfluidsynth-dev timgm6mb-soundfont fluidsynth sox libfontconfig-dev
  fonts-ipafont-gothic
  xvfb xauth x11-apps xdotool imagemagick
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
