#!/bin/bash
# The real game in a real window, on an X display: its memory against a bare SDL window's, and what its process spends
# while the window is shown and while it is hidden. Usage: bench/real_window.sh BUILD_FOLDER (under xvfb-run, or on a
# desktop).
set -eu
build=${1:?the build folder}
data=$(mktemp -d)
trap 'kill -KILL $game $bare 2>/dev/null; rm -rf "$data"' EXIT
game= bare=

resident_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
# Processor seconds (user and system) of a process since it started.
busy_seconds() { awk -v tick="$(getconf CLK_TCK)" '{ print ($14 + $15) / tick }' "/proc/$1/stat"; }
busy_share_over() {
    local before after
    before=$(busy_seconds "$1")
    sleep "$2"
    after=$(busy_seconds "$1")
    awk -v a="$after" -v b="$before" -v s="$2" 'BEGIN { printf "%.0f%%", (a - b) / s * 100 }'
}
until_logged() {
    local text=$1
    shift
    until grep -q "$text" "$data/heard"; do
        kill -0 "$game" 2>/dev/null && ((SECONDS < 200)) || { echo "never logged: $text"; exit 1; }
        "$@"
        sleep 0.2
    done
}

"$build/bare-window" --hold 2>"$data/bare" &
bare=$!
until grep -q 'The first frame is shown' "$data/bare"; do sleep 0.1; done
echo "bare SDL window: $(resident_mb $bare) MB resident"
kill -KILL $bare
wait $bare 2>/dev/null || true

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/verdanquill" --data-dir "$data" --lang en --size 540x960 --verbose \
    --name Rowan 2>"$data/heard" &
game=$!
until_logged 'The first frame is shown'
window=$(xdotool search --sync --onlyvisible --name '^Verdanquill$')
until_logged 'keyValue:GoogleAuth' xdotool mousemove --window "$window" 270 676 click 1
until_logged 'Scene Story'
sleep 20  # the first waves are on the board
echo "game in its first battle: $(resident_mb $game) MB resident"
echo "shown: the game's process busy $(busy_share_over $game 10) of a core"
xdotool windowunmap --sync "$window"
echo "hidden: the game's process busy $(busy_share_over $game 10) of a core"
