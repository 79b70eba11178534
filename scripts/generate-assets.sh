#!/usr/bin/env bash
# Rebuilds every generated asset under assets/: installs the generator's packages, builds the
# generator (preset "assetgen") and runs it. Extra arguments go to the generator, for example
#   scripts/generate-assets.sh --contact-sheet /tmp/contact.png
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" --assetgen
cmake --preset assetgen -S "$root" >/dev/null
cmake --build --preset assetgen --target assetgen -j"${PLUME_JOBS:-$(nproc)}"
"$root/build/assetgen/tools/assetgen/assetgen" "$root/assets" "$@"
