#!/usr/bin/env bash
# Measures the heaviest field frame on the weakest machine the game runs on, without a GPU: in a
# real window on an X server (Xvfb, Mesa's llvmpipe rasterising on the CPU), and in Chromium on
# SwiftShader (the browser build's benchmark page, bench/web), at each render scale and with the
# automatic render scale settled, all in one run on two cores (PLUME_BENCH_CPUS, default 0,1); then
# the desktop's frame again on every core. Extra arguments go to the desktop benchmark (for example
# --benchmark_filter=window). --no-browser leaves the browser out.
set -euo pipefail
cd "$(dirname "$0")/.."
browser=true
args=()
for a in "$@"; do
  if [[ $a == --no-browser ]]; then browser=false; else args+=("$a"); fi
done
cpus=${PLUME_BENCH_CPUS:-0,1}
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target sdl_field_frame_bench
bench=build/release/bench/sdl_field_frame_bench
screen=(-a -s "-screen 0 1280x720x24")
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe SDL_AUDIODRIVER=dummy

# The browser's page: the benchmark program (built only here) beside the game's data.
web_site=build/web-bench/bench-site
if $browser; then
  scripts/web.sh >/dev/null
  NODE_PATH=/usr/share/nodejs cmake --preset web -B build/web-bench -DPLUME_WEB_BENCH=ON \
    -DPLUME_WEB_SITE_DIR="$PWD/$web_site" >/dev/null
  NODE_PATH=/usr/share/nodejs cmake --build build/web-bench --target plumewing_web_bench
fi

# One run of the page in headless Chromium on SwiftShader, on a canvas of 1136 x 640 like the
# desktop's window: paced by the display as a player's browser is ("paced"), or with frames
# unthrottled ("unthrottled": the mean gap is what a frame costs); prints the page's result line.
browser_frame() {
  local setting=$1 pacing=$2 port profile log server chrome flags=()
  [[ $pacing == unthrottled ]] && flags=(--disable-gpu-vsync --disable-frame-rate-limit)
  port=$((18000 + RANDOM % 2000))
  profile=$(mktemp -d) log=$(mktemp)
  python3 -m http.server "$port" --bind 127.0.0.1 --directory "$web_site" >/dev/null 2>&1 &
  server=$!
  taskset -c "$cpus" chromium --headless=new --no-sandbox --use-angle=swiftshader --enable-unsafe-swiftshader \
    "${flags[@]}" --window-size=1280,900 --force-device-scale-factor=1 \
    --no-first-run --mute-audio --user-data-dir="$profile" --enable-logging=stderr --v=0 \
    "http://127.0.0.1:$port/?renderscale=$setting&frames=300" 2>"$log" &
  chrome=$!
  for _ in $(seq 1 600); do
    grep -q 'field-frame-result' "$log" && break
    sleep 1
  done
  kill "$chrome" "$server" 2>/dev/null || true
  wait "$chrome" "$server" 2>/dev/null || true
  grep -o 'render scale [^"]*' "$log" | sed 's/^/  browser: /' || true
  grep -o 'field-frame-result {[^}]*}' "$log" | sed "s/^/  browser ($setting, $pacing): /" ||
    echo "  browser ($setting, $pacing): no result"
  rm -rf "$profile" "$log"
}

echo "== two cores (cpus $cpus), llvmpipe and SwiftShader; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
LP_NUM_THREADS=2 taskset -c "$cpus" xvfb-run "${screen[@]}" "$bench" --benchmark_enable_random_interleaving=true \
  "${args[@]}"
if $browser; then
  echo "-- the same frame in Chromium (SwiftShader), 300 frames each"
  for setting in 1 auto; do
    browser_frame "$setting" paced
  done
  for setting in 1 0.75 0.5; do
    browser_frame "$setting" unthrottled
  done
fi
echo "== every core ($(nproc)); load average: $(cut -d' ' -f1-3 /proc/loadavg)"
xvfb-run "${screen[@]}" "$bench" --benchmark_enable_random_interleaving=true "${args[@]}"
