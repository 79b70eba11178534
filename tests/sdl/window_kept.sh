#!/usr/bin/env bash
# Starts the desktop program a few times on one save folder in a real window on a virtual X display,
# as a player would. The display has no window manager, which is what grants a switch to fullscreen:
# F11 is refused there, and the window must stay as it was, say so in the log and keep no fullscreen,
# however often F11 is pressed. Started on a kept fullscreen (as a window manager would have left
# it) it must open fullscreen: F11 then leaves it, which the kept file shows; drag the window to
# 700x400 and quit; start again (it must open at 700x400); start with --windowed 568x320 (that size
# for that run, nothing kept changes); start on a damaged file (named in the log, defaults);
# screenshot and headless runs leave it alone.
# Usage: window_kept.sh PROGRAM DATA_DIR   (run it on a virtual display, on_virtual_display.sh; needs xdotool)
set -euo pipefail
program=$1
data=$2
kept=$data/window.ini
game=""
window=""
trap '[[ -n "$game" ]] && kill -KILL $game 2>/dev/null || true' EXIT

start() {
  # The test suite's own environment asks SDL for no display; this run wants the virtual one.
  SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --data-dir "$data" --mute "$@" >>"$data/game.log" 2>&1 &
  game=$!
  window=""
  for _ in $(seq 1 300); do
    if ! kill -0 $game 2>/dev/null; then
      status=0
      wait $game || status=$?
      game=""
      echo "the program ended (status $status) before its window opened" >&2
      exit 1
    fi
    window=$(xdotool search --onlyvisible --name '^Plumewing$' 2>/dev/null | tail -n 1 || true)
    [[ -n "$window" ]] && break
    sleep 0.1
  done
  [[ -n "$window" ]] || { echo "no window appeared" >&2; exit 1; }
  # The first frames are drawn before a key is pressed, as a person would see them. SDL may open a
  # window and replace it with one its renderer can draw into: the one there now is the game's.
  sleep 1
  window=$(xdotool search --onlyvisible --name '^Plumewing$' 2>/dev/null | tail -n 1 || true)
  [[ -n "$window" ]] || { echo "the window went away" >&2; exit 1; }
}

quit() {
  kill -TERM $game
  wait $game
  game=""
}

press_f11() {
  xdotool windowfocus --sync "$window"
  xdotool key F11
}

# Waits until the kept file has the line $1.
wait_for_line() {
  for _ in $(seq 1 100); do
    grep -qxF "$1" "$kept" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "the kept file never said '$1'; it says:" >&2
  cat "$kept" >&2 2>/dev/null || echo "(no file)" >&2
  exit 1
}

geometry() {
  xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p'
}

# Waits until the game's log has said $1 $2 times.
wait_for_log() {
  for _ in $(seq 1 100); do
    [[ "$(grep -cF "$1" "$data/game.log" 2>/dev/null)" -ge "$2" ]] && return 0
    sleep 0.1
  done
  echo "the log never said '$1' $2 times; it says:" >&2
  cat "$data/game.log" >&2
  exit 1
}

refused="the window system did not make the window fullscreen"
start
[[ ! -e "$kept" ]] || { echo "a window left as it opened was written" >&2; exit 1; }
for attempt in 1 2; do
  press_f11
  wait_for_line "fullscreen = no"
  [[ "$(geometry)" == "1136x640" ]] || { echo "a refused fullscreen left the window at $(geometry)" >&2; exit 1; }
  wait_for_log "$refused" $attempt
done
quit

printf 'fullscreen = yes\n' >"$kept"

# Opened fullscreen, F11 leaves it: the file then says so. Opened windowed, F11 would make it
# fullscreen, which the file already says, and nothing would be written.
start
press_f11
wait_for_line "fullscreen = no"
xdotool windowsize "$window" 700 400
wait_for_line "size = 700x400"
quit

start
[[ "$(geometry)" == "700x400" ]] || { echo "opened at $(geometry), not the kept 700x400" >&2; exit 1; }
quit

before=$(cat "$kept")
start --windowed 568x320
[[ "$(geometry)" == "568x320" ]] || { echo "--windowed 568x320 opened at $(geometry)" >&2; exit 1; }
quit
[[ "$(cat "$kept")" == "$before" ]] || { echo "a run with --windowed changed the kept window" >&2; exit 1; }

# A damaged file: each bad value is named in the log, and the window opens with its defaults.
printf 'fullscreen = maybe\nsize = 100000x5\n' >"$kept"
: >"$data/game.log"
start
[[ "$(geometry)" == "1136x640" ]] || { echo "a damaged file opened a window of $(geometry)" >&2; exit 1; }
quit
grep -q "window.ini', line 1: fullscreen wants yes or no" "$data/game.log" &&
  grep -q "100000x5 cannot be right" "$data/game.log" ||
  { echo "the damaged values were not named:" >&2; cat "$data/game.log" >&2; exit 1; }

# Screenshot and headless runs neither read the file (no word about its damage) nor write it.
: >"$data/game.log"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --data-dir "$data" --screenshot "$data/shot.png" \
  --after 0.5 >>"$data/game.log" 2>&1
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$program" --data-dir "$data" --headless --fast --seconds 1 \
  >>"$data/game.log" 2>&1
! grep -q "window.ini" "$data/game.log" || { echo "a screenshot or headless run read the window file:" >&2; cat "$data/game.log" >&2; exit 1; }
[[ "$(cat "$kept")" == "$(printf 'fullscreen = maybe\nsize = 100000x5')" ]] ||
  { echo "a screenshot or headless run wrote the window file" >&2; exit 1; }
