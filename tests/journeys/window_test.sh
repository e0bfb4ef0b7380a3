#!/bin/bash
# Plays a first launch in the real window, with a mouse and a keyboard. Needs an X display and the game's path.
set -u
data=$(mktemp -d)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --data-dir "$data" --lang en --size 540x960 --verbose 2>"$data/heard" &
game=$!
trap 'kill -KILL $game 2>/dev/null; rm -rf "$data"' EXIT

fail() {
    echo "$1"
    cat "$data/heard"
    exit 1
}

# Runs the command that follows, if any, again and again until the game's log holds the text.
until_logged() {
    local text=$1
    shift
    until grep -q "$text" "$data/heard"; do
        kill -0 $game 2>/dev/null && ((SECONDS < 200)) || fail "never logged: $text"
        "$@"
        sleep 0.2
    done
}

until_logged 'The first frame is shown'
window=$(xdotool search --sync --onlyvisible --name '^Verdanquill$')
xdotool windowfocus --sync "$window"
until_logged 'keyValue:GoogleAuth' xdotool mousemove --window "$window" 270 676 click 1
until_logged 'Asking for a display name'
xdotool type Rowan
xdotool key Return
until_logged 'signed in successfully: Rowan ('
until_logged 'Scene Story'

kill -TERM $game
wait $game || fail "the game ended with status $?"
