#!/usr/bin/env bash
# Builds the Debian package of the game: installs what is missing, builds the optimised program
# (preset "package", installed under /usr) and writes build/package/plumewing_<version>_<arch>.deb.
# Install it with: sudo apt install ./build/package/plumewing_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset package >/dev/null
cmake --build --preset package
cpack --preset package
ls build/package/plumewing_*.deb
