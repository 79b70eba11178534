#!/usr/bin/env bash
# Builds the game for the browser into build/web/ (index.html, plumewing.js, .wasm, .data and the
# data's manifest), with nothing downloaded beyond the Debian archive:
#   - installs what is missing: emscripten, libstb-dev, fonttools, the font, and dpkg-dev;
#   - fetches pugixml's Debian source package once (Debian ships no pugixml built for the browser,
#     and its binary package holds no source), through a private copy of apt's source lists made
#     from the machine's own Debian mirrors, so the machine's apt settings are left as they are;
#   - configures and builds the CMake preset "web" (emscripten's toolchain, warnings as errors).
# With --serve it then serves build/web/ on http://127.0.0.1:8000/ (--port N for another port)
# until interrupted. Safe to run again: each step does only what is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

serve=false
port=8000
while [[ $# -gt 0 ]]; do
  case "$1" in
    --serve) serve=true ;;
    --port) port="${2:?--port wants a number}"; shift ;;
    -h|--help) sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "web.sh: unknown option $1 (see --help)" >&2; exit 2 ;;
  esac
  shift
done

sudo=""
[[ $(id -u) -ne 0 ]] && sudo="sudo"

packages=(cmake ninja-build emscripten libstb-dev fonttools fonts-wqy-microhei dpkg-dev python3)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

deps=build/web-deps
if [[ ! -f $deps/pugixml/src/pugixml.cpp ]]; then
  apt_dir=$(realpath -m "$deps/apt")
  rm -rf "$apt_dir" "$deps/pugixml"
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/src"
  # The deb-src twins of the machine's Debian entries (its mirror, release and components).
  targets() {
    apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' 'Origin: Debian' \
      | sort -u
  }
  if [[ -z "$(targets)" ]]; then
    $sudo apt-get update -qq # a fresh machine may have no package lists yet
  fi
  targets | while read -r uri release component; do
    echo "deb-src $uri $release $component"
  done > "$apt_dir/sources.list"
  if [[ ! -s "$apt_dir/sources.list" ]]; then
    echo "web.sh: apt knows no Debian archive on this machine to fetch pugixml's source from" >&2
    exit 1
  fi
  apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/no-parts"
            -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache")
  # apt downloads as its own unprivileged user when run as root; that user cannot write here.
  [[ $(id -u) -eq 0 ]] && apt_opts+=(-o "APT::Sandbox::User=root")
  echo "Fetching pugixml's source package from: $(cut -d' ' -f2 "$apt_dir/sources.list" | sort -u | tr '\n' ' ')"
  apt-get "${apt_opts[@]}" update -qq
  (cd "$apt_dir/src" && apt-get "${apt_opts[@]}" source -qq pugixml)
  unpacked=$(find "$apt_dir/src" -mindepth 1 -maxdepth 1 -type d -name 'pugixml-*' | head -n 1)
  if [[ -z "$unpacked" || ! -f "$unpacked/src/pugixml.cpp" ]]; then
    echo "web.sh: pugixml's source package did not unpack as expected" >&2
    exit 1
  fi
  mv "$unpacked" "$deps/pugixml"
  rm -rf "$apt_dir"
fi

# Debian's emscripten needs its JavaScript tools found through NODE_PATH (the presets set it too).
export NODE_PATH=/usr/share/nodejs
cmake --preset web >/dev/null
cmake --build --preset web
# The save's steps on emscripten's own file system, under node (a fraction of a second).
ctest --test-dir build/web-cmake --output-on-failure >/dev/null || {
  ctest --test-dir build/web-cmake --output-on-failure
  exit 1
}
echo "The browser build is in build/web/"

if $serve; then
  echo "Serving on http://127.0.0.1:$port/ (Ctrl+C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build/web
fi
