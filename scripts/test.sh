#!/usr/bin/env bash
# Installs what is missing, builds everything with the sanitizers and runs every test.
# On CI (CI=true) it also runs clang-tidy, the fuzzers and the soaks, builds the release preset and
# runs the tests there, and runs the tests that cross threads under ThreadSanitizer. Each step's time
# is printed at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

times=()
step() {
  local name="$1" start=$SECONDS
  shift
  echo "== $name"
  "$@"
  times+=("$(printf '%5d s  %s' $((SECONDS - start)) "$name")")
}
summary() {
  echo "== step times"
  printf '%s\n' "${times[@]}"
  echo "$(printf '%5d s  total' "$SECONDS")"
}
trap summary EXIT

step "dependencies" scripts/install-deps.sh
# The layout first: it takes seconds and names every file clang-format would change.
step "format check" scripts/format.sh --check
step "dev configure" cmake --preset dev
step "dev build" cmake --build --preset dev
# The browser build, and Chromium and node for its tests (tests/browser, labelled browser), which the
# dev tests run.
step "browser dependencies" scripts/install-deps.sh --browser-tests
step "browser build" scripts/web.sh
if [[ "${CI:-}" == "true" ]]; then
  # clang-tidy over what the last landing changed (the whole tree takes a quarter of an hour on two
  # cores): it reads the dev build's compile commands, and ninja's record of who includes what.
  step "clang-tidy" scripts/tidy.sh --changed
  # Every file reader fuzzed for 30 s from its seed corpus (side by side, a core each); the
  # ten-minute soak of the self-playing field and the random player's runs under the sanitizers,
  # each on a core of its own too.
  step "fuzz" scripts/fuzz.sh 30
  step "soaks" ctest --test-dir build/dev -L soak-ci --output-on-failure -j "$(nproc)"
fi
step "dev tests" ctest --preset dev
if [[ "${CI:-}" == "true" ]]; then
  # Optimised, warnings as errors, and the same tests: some faults show only there.
  step "release configure" cmake --preset release
  step "release build" cmake --build --preset release
  step "release tests" ctest --preset release
  # The tests whose work crosses threads (tests/threads), under ThreadSanitizer.
  step "tsan configure" cmake --preset tsan
  step "tsan build" cmake --build --preset tsan
  step "tsan tests" ctest --preset tsan
fi
