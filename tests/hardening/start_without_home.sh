#!/usr/bin/env bash
# With no HOME and no XDG_DATA_HOME there is no folder for the save: the game must still start and
# run, say on its log that progress will not be saved, and leave no save behind in the current
# folder. Usage: start_without_home.sh PLUMEWING
set -uo pipefail
program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
env -u HOME -u XDG_DATA_HOME "$program" --headless --fast --mute --seconds 2 >"$work/log" 2>&1
code=$?
cat "$work/log" | grep -v '^$' | head -5
if [[ $code -ne 0 ]]; then
  echo "no-home start: FAILED: exit code $code"
  exit 1
fi
if ! grep -q "progress will not be saved" "$work/log"; then
  echo "no-home start: FAILED: the log does not say that progress is not saved"
  exit 1
fi
if ls "$work" | grep -q UserDefault; then
  echo "no-home start: FAILED: a save was written in the current folder"
  exit 1
fi
echo "no-home start: passed"
