#!/usr/bin/env bash
# Pictures of the game for people: each screen below in English and Chinese, drawn by the game
# itself with --screenshot (a fresh save each, so every picture shows a first run), written small
# to docs/screenshots/<screen>-<lang>.png. The README and the AppStream metainfo show some of them.
# Installs what is missing (pngquant and optipng make the files small) and builds the optimised
# game first. Usage: scripts/screenshots.sh [OUTPUT_FOLDER]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/docs/screenshots}"
"$root/scripts/install-deps.sh" --screenshots
cmake --preset release -S "$root" >/dev/null
cmake --build --preset release --target plumewing
program="$root/build/release/desktop/plumewing"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# name, then the options that bring the screen up. Taps are in the game's 1136 x 640 design
# points, y up: the bottom bar's gold button opens the store and its pause button the pause panel;
# the main menu's back key asks whether to leave, and its free-gold button plays the reward video.
screens=(
  "menu|"
  "map|--scene 3"
  "field|--scene 2 --autoplay --seed 3 --after 8"
  "store|--scene 2 --tap 83,50@1"
  "pause|--scene 2 --tap 1050,42@1"
  "exit|--tap back@1"
  "reward|--tap 1045,220@1"
)
failed=0
for lang in en zh; do
  for entry in "${screens[@]}"; do
    name="${entry%%|*}"
    read -r -a options <<<"${entry#*|}"
    [[ " ${options[*]} " == *" --after "* ]] || options+=(--after 3)
    picture="$out/$name-$lang.png"
    if "$program" --lang "$lang" --windowed 852x480 --mute "${options[@]}" --screenshot "$work/shot.png" \
      --data-dir "$work/$name-$lang" >"$work/log" 2>&1; then
      pngquant --quality 70-90 --speed 1 --strip --force --output "$picture" "$work/shot.png"
      optipng -quiet -o2 "$picture"
      echo "screenshots: $picture ($(stat -c %s "$picture") bytes)"
    else
      echo "screenshots: FAILED: $name in $lang"
      cat "$work/log"
      failed=1
    fi
  done
done
exit $failed
