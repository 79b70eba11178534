#!/usr/bin/env bash
# The soak: `plumewing --headless --fast --autoplay --seconds N` (a sanitizer build) plays the whole
# game from a first launch, then a second start on the same save. Fails on a sanitizer report or any
# other failed exit, on a hunting field's node count at the end more than 20 % above the one early in
# the first hunt (both medians, from the autoplay's closing line), or on a save that the next start
# does not load as it was written.
# Usage: soak.sh PLUMEWING SECONDS. Exits 77 (skipped) when the program has no --autoplay.
set -uo pipefail
program="$1"
seconds="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

usage="$("$program" --help 2>&1)"
if [[ $usage != *--autoplay* ]]; then
  echo "soak: $program has no --autoplay; skipped"
  exit 77
fi

export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
sanitizer='ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: [A-Za-z]*Sanitizer'
failed=0
fail() {
  echo "soak: FAILED: $*"
  failed=1
}

start=$(date +%s)
"$program" --headless --fast --autoplay --mute --seconds "$seconds" --data-dir "$work/save" >"$work/soak.log" 2>&1
code=$?
echo "soak: $seconds game seconds in $(( $(date +%s) - start )) s of wall time, exit code $code"
figures=$(grep -E '^autoplay: ' "$work/soak.log" | tail -1)
echo "soak: ${figures:-no figures line}"
[[ $code -eq 0 ]] || fail "the program exited with $code"
if grep -qE "$sanitizer" "$work/soak.log"; then
  fail "a sanitizer report"
  grep -E -A12 "$sanitizer" "$work/soak.log" | head -40
fi

if [[ $figures =~ live\ nodes\ ([0-9]+)\ \(([0-9]+)\ after\ the\ first\ minute\) ]]; then
  end=${BASH_REMATCH[1]}
  first=${BASH_REMATCH[2]}
  if (( first == 0 || end * 100 > first * 120 )); then
    fail "live nodes grew from $first after the first minute to $end at the end"
  fi
else
  fail "no live-node figures in the autoplay's closing line"
fi

# The next start must load the save as written: present, marked, and read without any repair.
save="$work/save/UserDefault.xml"
if ! grep -q 'key="isSaveFileXml_marshlights" type="bool">true<' "$save" 2>/dev/null; then
  fail "no complete save at $save"
fi
"$program" --headless --fast --mute --seconds 1 --data-dir "$work/save" >"$work/restart.log" 2>&1
code=$?
[[ $code -eq 0 ]] || fail "the start after the soak exited with $code"
if grep -E "not a readable save|using the previous save|starting empty|save lacks|is damaged|$sanitizer" "$work/restart.log"; then
  fail "the save did not load as written"
fi
if [[ $failed -ne 0 ]]; then
  echo "soak: the last lines of the soak's log:"
  tail -20 "$work/soak.log"
  exit 1
fi
echo "soak: passed"
