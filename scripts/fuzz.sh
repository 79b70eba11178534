#!/usr/bin/env bash
# Builds the libFuzzer targets (preset `fuzz`) and runs each one for N seconds (default 30) from its
# committed seed corpus. Usage: scripts/fuzz.sh [SECONDS] [TARGET...]
# New inputs a run finds go to build/fuzz/corpus/<target>/ (the committed seeds stay as they are);
# a crash leaves its input in build/fuzz/artifacts/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-30}"
shift || true
targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  for dir in fuzz/corpus/*/; do
    targets+=("$(basename "$dir")")
  done
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(( $(nproc) < 6 ? $(nproc) : 6 ))"

mkdir -p build/fuzz/artifacts
# Each target runs on one core: as many run side by side as there are cores for this script.
fuzz_one() {
  local target=$1 work="build/fuzz/corpus/$1" log="build/fuzz/$1.log" runs
  mkdir -p "$work"
  # Leak checks stay on; a slow input (10 s) or a runaway allocation (2 GB) counts as a finding.
  if build/fuzz/fuzz/"fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=262144 -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$target-" \
      "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz_$target: ${seconds} s, $runs runs, nothing found"
  else
    echo "fuzz_$target: FAILED (log: $log)"
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -5 || true
    touch "build/fuzz/$target.failed"
  fi
}
rm -f build/fuzz/*.failed
running=0
for target in "${targets[@]}"; do
  if (( running >= $(nproc) )); then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_one "$target" &
  running=$((running + 1))
done
wait
failed=()
for target in "${targets[@]}"; do
  [[ -f build/fuzz/$target.failed ]] && failed+=("$target")
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzzing found problems in: ${failed[*]}"
  exit 1
fi
