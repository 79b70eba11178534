#!/usr/bin/env bash
# Runs a command on a virtual X display of its own, 1280 x 800.
# Xvfb picks a free display number itself (-displayfd) and says which only once it listens there:
# `xvfb-run -a` guesses a number from the lock files first, and two runs starting together (another
# test, a benchmark) could guess the same one, leaving the loser with no display.
# -noreset: by default the server resets when its last client leaves, and a program connecting during
# the reset finds no display (a test that quits the game and starts it again would fail now and then).
# Usage: on_virtual_display.sh COMMAND [ARGUMENT...]
set -euo pipefail
work=$(mktemp -d)
server=""
cleanup() {
  if [[ -n "$server" ]]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
display=""
for _ in $(seq 1 300); do
  display=$(head -n 1 "$work/display")
  [[ -n "$display" ]] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
  fi
  sleep 0.1
done
[[ -n "$display" ]] || { echo "Xvfb named no display within 30 s" >&2; exit 1; }
DISPLAY=":$display" "$@"
