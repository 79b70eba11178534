#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Safe to run again: it only
# asks apt for what is missing, and uses sudo only when not already root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config
  googletest libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  fonts-wqy-microhei fonttools libstb-dev
  clang libclang-rt-14-dev clang-format clang-tidy ccache
  xvfb xauth xdotool libgl1-mesa-dri util-linux
  dpkg-dev lintian desktop-file-utils appstream man-db
)
if [[ "${1:-}" == "--assetgen" ]]; then
  packages+=(libcairo2-dev lame)
fi
if [[ "${1:-}" == "--screenshots" ]]; then
  packages+=(pngquant optipng)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
