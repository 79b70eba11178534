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
failed=()
for target in "${targets[@]}"; do
  work="build/fuzz/corpus/$target"
  mkdir -p "$work"
  log="build/fuzz/$target.log"
  echo "fuzz_$target: ${seconds} s"
  # Leak checks stay on; a slow input (10 s) or a runaway allocation (2 GB) counts as a finding.
  if build/fuzz/fuzz/"fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -max_len=262144 -print_final_stats=1 -artifact_prefix="build/fuzz/artifacts/$target-" \
      "$work" "fuzz/corpus/$target" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz_$target: $runs runs, nothing found"
  else
    echo "fuzz_$target: FAILED (log: $log)"
    grep -E 'ERROR|SUMMARY|Test unit written' "$log" | head -5 || true
    failed+=("$target")
  fi
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzzing found problems in: ${failed[*]}"
  exit 1
fi
