#!/usr/bin/env bash
# The browser build's figures, beside the desktop's in the same run, on two cores (cpus 0 and 1;
# CPUS=2,3 picks others):
#   - the transfer size of each file of build/web/, raw and as a server sends it (gzipped where
#     servers compress);
#   - the time from navigation to the first drawn menu in headless Chromium, five fresh starts;
#   - the heaviest field frame in headless Chromium (SwiftShader) and, right after, the same frame in
#     the desktop window on llvmpipe (bench/sdl_field_frame_bench, under Xvfb).
# Writes the figures to build/web-bench.json and prints a summary. It needs the npm registry once,
# for puppeteer-core (bench/web/package.json); Chromium is Debian's.
set -euo pipefail
cd "$(dirname "$0")/.."
cpus="${CPUS:-0,1}"
port="${PORT:-8123}"

scripts/web.sh >/dev/null
scripts/install-deps.sh
sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"
wanted=()
command -v chromium >/dev/null || wanted+=(chromium)
command -v node >/dev/null || wanted+=(nodejs)
command -v npm >/dev/null || wanted+=(npm)
if [[ ${#wanted[@]} -gt 0 ]]; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${wanted[@]}"
fi
(cd bench/web && npm install --no-audit --no-fund --silent)
cmake --preset release >/dev/null
cmake --build --preset release --target sdl_field_frame_bench >/dev/null

python3 -m http.server "$port" --bind 127.0.0.1 --directory build >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
sleep 1

echo "== browser on cpus $cpus; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
node bench/web/web_bench.mjs "http://127.0.0.1:$port/web/" "http://127.0.0.1:$port/web-cmake/bench-site/" \
  build/web "$(command -v chromium)" "$cpus" > build/web-bench-browser.json

echo "== desktop window on llvmpipe, cpus $cpus; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 \
  taskset -c "$cpus" xvfb-run -a -s "-screen 0 1280x720x24" build/release/bench/sdl_field_frame_bench \
  --benchmark_filter='^field_frame_window_all_threads/' --benchmark_format=json > build/web-bench-desktop.json

python3 - <<'EOF'
import json
browser = json.load(open("build/web-bench-browser.json"))
# The benchmark names its renderer on a line of its own before the JSON.
text = open("build/web-bench-desktop.json").read()
desktop = json.loads(text[text.index("{"):])
median = next(b for b in desktop["benchmarks"] if b.get("aggregate_name") == "median")
desktop_ms = median["real_time"] if median["time_unit"] == "ms" else median["real_time"] / 1e6
summary = {"browser": browser, "desktop_window_llvmpipe_median_ms": desktop_ms}
json.dump(summary, open("build/web-bench.json", "w"), indent=2)
print("file                      bytes      gzip   sent")
for s in browser["sizes"]:
    print(f'{s["file"]:24} {s["bytes"]:9} {s["gzip"]:9} {s["sent"]:9}{"  (gzipped)" if s["gzippedByServer"] else ""}')
print(f'total sent: {sum(s["sent"] for s in browser["sizes"])} bytes')
runs = ", ".join(f"{r:.0f}" for r in browser["firstMenuMs"]["runs"])
print(f'navigation to first drawn menu: median {browser["firstMenuMs"]["median"]:.0f} ms (runs {runs})')
field = browser["field"]
print(f'heaviest field frame, browser (SwiftShader): median of 5 means {field["median_ms"]:.2f} ms, '
      f'slowest single frame {field["slowest_frame_ms"]:.2f} ms')
print(f'heaviest field frame, desktop window (llvmpipe): median of 5 means {desktop_ms:.2f} ms')
print(f'browser / desktop: {field["median_ms"] / desktop_ms:.2f}')
EOF
