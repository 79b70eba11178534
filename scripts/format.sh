#!/usr/bin/env bash
# Lays out every tracked C++ file with clang-format (.clang-format).
#   scripts/format.sh            rewrites the files in place
#   scripts/format.sh --check    changes nothing; names each file that is not laid out, shows what
#                                clang-format would change, and fails
# CI runs the check, so run one of them before landing.
set -euo pipefail
cd "$(dirname "$0")/.."

files() { git ls-files -z -- '*.cpp' '*.h' '*.hpp' '*.cc'; }

if [[ "${1:-}" != "--check" ]]; then
  files | xargs -0 -r -n 50 -P "$(nproc)" clang-format -i
  exit 0
fi
mapfile -t bad < <(files | xargs -0 -r -n 50 -P "$(nproc)" sh -c \
  'for f; do clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "$f"; done' sh | sort)
if [[ ${#bad[@]} -eq 0 ]]; then
  echo "format: every C++ file is laid out"
  exit 0
fi
for f in "${bad[@]:0:5}"; do
  clang-format "$f" | diff -u --label "$f" --label "$f (clang-format)" "$f" - | head -40 || true
done
printf 'format: not laid out: %s\n' "${bad[@]}"
echo "format: ${#bad[@]} files are not laid out as .clang-format says; scripts/format.sh fixes them"
exit 1
