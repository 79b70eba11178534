#!/usr/bin/env bash
# Measures the heaviest field frame in a real window on the weakest machine the game runs on: an
# X server without a GPU (Xvfb, Mesa's llvmpipe rasterising on the CPU) and two cores, then the
# same frame on every core. Extra arguments go to the benchmark (for example
# --benchmark_filter=window).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target sdl_field_frame_bench
bench=build/release/bench/sdl_field_frame_bench
screen=(-a -s "-screen 0 1280x720x24")
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe SDL_AUDIODRIVER=dummy
echo "== two cores (cpus 2,3), llvmpipe with two threads; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
LP_NUM_THREADS=2 taskset -c 2,3 xvfb-run "${screen[@]}" "$bench" --benchmark_enable_random_interleaving=true "$@"
echo "== every core ($(nproc)); load average: $(cut -d' ' -f1-3 /proc/loadavg)"
xvfb-run "${screen[@]}" "$bench" --benchmark_enable_random_interleaving=true "$@"
