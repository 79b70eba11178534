#!/usr/bin/env bash
# Lays out every tracked C++ file with clang-format (.clang-format).
#   scripts/format.sh            rewrites the files in place
#   scripts/format.sh --check    changes nothing; names each file that is not laid out and fails
# CI runs the check, so run one of them before landing.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=(-i)
if [[ "${1:-}" == "--check" ]]; then
  mode=(--dry-run -Werror)
fi
if ! git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc' |
    xargs -0 -r -n 50 -P "$(nproc)" clang-format "${mode[@]}"; then
  echo "format: the files named above are not laid out as .clang-format says; scripts/format.sh fixes them"
  exit 1
fi
