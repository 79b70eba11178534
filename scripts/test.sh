#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# The layout first: it takes seconds and names every file clang-format would change.
scripts/format.sh --check
cmake --preset dev
cmake --build --preset dev
# CI also fuzzes every file reader for 30 s from its seed corpus and runs the ten-minute soak of the
# self-playing field under the sanitizers.
if [[ "${CI:-}" == "true" ]]; then
  scripts/fuzz.sh 30
  ctest --test-dir build/dev -L soak-ci --output-on-failure
fi
ctest --preset dev
