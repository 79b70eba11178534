#!/usr/bin/env bash
# The browser build's download and start, on two cores (cpus 0 and 1; CPUS=2,3 picks others):
#   - the transfer size of each file of build/web/, raw and as a server sends it (gzipped where
#     servers compress);
#   - the time from navigation to the first drawn menu in headless Chromium, five fresh starts.
# The heaviest field frame, in Chromium beside the desktop window, is scripts/bench-field-frame.sh's.
# Writes the figures to build/web-bench.json and prints a summary. It needs the npm registry once,
# for puppeteer-core (bench/web/package.json); Chromium is Debian's.
set -euo pipefail
cd "$(dirname "$0")/.."
cpus="${CPUS:-0,1}"
port="${PORT:-8123}"

scripts/web.sh >/dev/null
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

python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web >/dev/null 2>&1 &
server=$!
trap 'kill $server' EXIT
sleep 1

echo "== browser on cpus $cpus; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
node bench/web/web_bench.mjs "http://127.0.0.1:$port/" build/web "$(command -v chromium)" "$cpus" \
  > build/web-bench.json

python3 - <<'EOF'
import json
figures = json.load(open("build/web-bench.json"))
print("file                          bytes      gzip      sent")
for s in figures["sizes"]:
    gz = "  (gzipped)" if s["gzippedByServer"] else ""
    print(f'{s["file"]:26} {s["bytes"]:9} {s["gzip"]:9} {s["sent"]:9}{gz}')
print(f'total sent: {sum(s["sent"] for s in figures["sizes"])} bytes')
runs = ", ".join(f"{r:.0f}" for r in figures["firstMenuMs"]["runs"])
print(f'navigation to first drawn menu: median {figures["firstMenuMs"]["median"]:.0f} ms (runs {runs})')
EOF
