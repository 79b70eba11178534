#!/usr/bin/env bash
# Plays the desktop program in a small real window (cheap to draw, so the frames keep time) on a
# virtual X display, as a person would with a mouse: the pointer over the sky, the left button held
# for two seconds, then let go. The game is then ended with SIGTERM, which saves, so the caller can
# read what the shots cost from the save.
# Usage: hold_to_fire_window.sh PROGRAM DATA_DIR   (run it on a virtual display, on_virtual_display.sh; needs xdotool)
set -euo pipefail
program=$1
data=$2

# The test suite's own environment asks SDL for no display; this run wants the virtual one.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --scene 2 --windowed 568x320 --data-dir "$data" --mute &
game=$!
trap 'kill -KILL $game 2>/dev/null || true' EXIT

# The window is up and the program has checked its save folder; then the field's bars settle.
window=""
for _ in $(seq 1 1200); do
  kill -0 $game 2>/dev/null || { echo "the program ended before its window opened" >&2; exit 1; }
  window=$(xdotool search --name '^Plumewing$' 2>/dev/null | head -n 1 || true)
  [[ -n "$window" && -f "$data/UserDefault.xml" ]] && break
  sleep 0.1
done
[[ -n "$window" ]] || { echo "no window appeared" >&2; exit 1; }
sleep 2
# The sky above the cannon, in window pixels (the window has the design's size: no bars).
xdotool mousemove --window "$window" 284 95 sleep 0.5
xdotool mousedown 1 sleep 2 mouseup 1
sleep 0.5
kill -TERM $game
wait $game
