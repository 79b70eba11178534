#!/usr/bin/env bash
# Builds the Debian package of the game: installs what is missing, builds the optimised program
# (preset "package", installed under /usr), writes build/package/plumewing_<version>_<arch>.deb and
# checks it with lintian. Install it with: sudo apt install ./build/package/plumewing_*.deb
# Where the game is published and who maintains the package are settings in
# cmake/ReleaseSettings.cmake (e.g. cmake --preset package -DPLUME_MAINTAINER="Name <address>").
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset package >/dev/null
cmake --build --preset package
cpack --preset package
deb=$(ls build/package/plumewing_"$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/package/CMakeCache.txt)"_*.deb)
lintian --fail-on error,warning "$deb"
echo "$deb"
