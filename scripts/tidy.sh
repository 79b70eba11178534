#!/usr/bin/env bash
# Runs clang-tidy (.clang-tidy) over the C++ sources of the dev build, in parallel, and fails on any
# finding. It reads build/dev/compile_commands.json (configuring the dev preset if there is none).
#   scripts/tidy.sh                  every source file of the build, and the headers they include
#   scripts/tidy.sh --changed [REF]  only the sources changed since the merge base with REF (default
#                                    main), and one source that includes each changed header; on main
#                                    itself (CI), what its last landing brought: a landing ends on the
#                                    merge of main into its branch, whose second parent is main before
#                                    it (without a merge on top, the last commit alone)
#   scripts/tidy.sh FILE...          the given source files
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/dev
[[ -f $build/compile_commands.json ]] || cmake --preset dev >/dev/null

# The sources to check: all of them, or those a list of changed files (on stdin) reaches. Which
# sources include a changed header, ninja knows once the tree is built.
pick_sources() {
  local deps=""
  if [[ $1 == changed && -f $build/.ninja_deps ]]; then
    deps=$(mktemp)
    ninja -C "$build" -t deps >"$deps" 2>/dev/null || true
  fi
  PLUME_CHANGED=$(cat) python3 - "$1" "$build" "$PWD" "$deps" <<'PY'
import json, os, sys
mode, build, root, deps = sys.argv[1:5]
build = os.path.abspath(build)
root += os.sep
commands = json.load(open(os.path.join(build, "compile_commands.json")))
by_object = {}
for e in commands:
    f = e["file"]
    if f.startswith(root) and not f.startswith(os.path.join(root, "build") + os.sep):
        obj = e.get("output") or e["command"].split(" -o ")[1].split()[0]
        by_object[os.path.normpath(os.path.join(e["directory"], obj))] = f[len(root):]
sources = set(by_object.values())
if mode == "all":
    print("\n".join(sorted(sources)))
    sys.exit()
changed = {line.strip() for line in os.environ["PLUME_CHANGED"].splitlines() if line.strip()}
picked = {f for f in changed if f in sources}
headers = {root + f for f in changed if f.endswith(".h")}
# A header's findings are the same through any source that includes it: its own source when it
# has one, else the first that includes it.
for f in changed:
    if f.endswith(".h") and f[:-2] + ".cpp" in sources:
        picked.add(f[:-2] + ".cpp")
        headers.discard(root + f)
if deps and headers:
    obj = None
    for line in open(deps):
        if line.startswith("    "):
            header = os.path.normpath(os.path.join(build, line.strip()))
            if obj in by_object and header in headers:
                picked.add(by_object[obj])
                headers.discard(header)
        elif ": #deps" in line:
            obj = os.path.normpath(os.path.join(build, line.split(":")[0]))
print("\n".join(sorted(picked)))
PY
  [[ -z $deps ]] || rm -f "$deps"
}

sources=()
if [[ "${1:-}" == "--changed" ]]; then
  ref="${2:-main}"
  base=$(git merge-base HEAD "$ref")
  if [[ $base == "$(git rev-parse HEAD)" ]]; then
    base=$(git rev-parse -q --verify 'HEAD^2' || git rev-parse -q --verify 'HEAD~1' || echo "$base")
  fi
  changed=$(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
  mapfile -t sources < <(pick_sources changed <<<"$changed" | grep .)
  echo "tidy: ${#sources[@]} sources for the $(grep -c . <<<"$changed" || true) C++ files changed since $(git rev-parse --short "$base")"
elif [[ $# -gt 0 ]]; then
  sources=("$@")
else
  mapfile -t sources < <(pick_sources all </dev/null | grep .)
  echo "tidy: ${#sources[@]} sources"
fi
[[ ${#sources[@]} -gt 0 ]] || exit 0

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
printf '%s\0' "${sources[@]}" |
  xargs -0 -n 2 -P "$(nproc)" clang-tidy -p "$build" --quiet --use-color=false >"$log" 2>&1 || status=$?
# A header included by many sources is reported once per source: each finding is shown once.
findings=$(grep -E '^[^ ].*:[0-9]+:[0-9]+: (error|warning):' "$log" | sort -u || true)
if [[ -n $findings ]]; then
  echo "$findings"
  echo "tidy: $(wc -l <<<"$findings") findings (the full report with notes and fixes: clang-tidy -p $build FILE)"
  exit 1
fi
if [[ $status -ne 0 ]]; then
  grep -v -E 'warnings? (and [0-9]+ errors? )?generated|^Suppressed|^Use -header-filter|^$' "$log" | tail -20
  echo "tidy: clang-tidy failed (status $status)"
  exit 1
fi
echo "tidy: no findings"
