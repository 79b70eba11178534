#!/usr/bin/env bash
# Installs the Debian packages the build, the game and the tests need. Safe to run again: it only
# asks apt for what is missing, and uses sudo only when not already root. One option adds more:
# --assetgen the asset generator's, --screenshots the picture squeezers, --browser-tests Chromium,
# node and npm for tests/browser.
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
browser_tests=false
case "${1:-}" in
  --assetgen) packages+=(libcairo2-dev lame) ;;
  --screenshots) packages+=(pngquant optipng) ;;
  --browser-tests)
    packages+=(chromium)
    browser_tests=true
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# The browser tests run on node and npm: Debian's, unless a newer node that brings its own npm is
# already there.
if $browser_tests; then
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
fi
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
