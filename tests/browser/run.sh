#!/usr/bin/env bash
# Runs browser test files with node's test runner against the browser build:
#   run.sh --install          installs the test program's npm packages as package-lock.json pins them
#   run.sh FILE.test.mjs...   runs those files, one after the other
# Without a browser build (scripts/web.sh makes build/web) the tests are skipped (exit 77), except on
# CI or with PLUMEWING_WEB_REQUIRED=1, where that is a failure.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${PLUMEWING_WEB_BUILD:-$here/../../build/web}"

if [[ ! -f "$build/index.html" ]]; then
  echo "no browser build in $build (scripts/web.sh builds it)"
  if [[ "${CI:-}" == "true" || "${PLUMEWING_WEB_REQUIRED:-}" == "1" ]]; then
    exit 1
  fi
  exit 77
fi
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  echo "no node or npm (scripts/install-deps.sh --browser-tests installs them)"
  exit 1
fi

if [[ "${1:-}" == "--install" ]]; then
  cd "$here"
  # The lock installed last is kept beside the packages: the same lock needs no second install.
  if cmp -s package-lock.json node_modules/.installed-lock.json; then
    exit 0
  fi
  # The browser is Debian's chromium: nothing may download one.
  PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
  cp package-lock.json node_modules/.installed-lock.json
  exit 0
fi

export PLUMEWING_WEB_BUILD="$build"
exec node --test --test-reporter=spec "$@"
