#!/usr/bin/env bash
# Starts the game as a player would, on a private X server: waits for the
# entry window, types a name, presses Enter and waits for the game window,
# which shows that the game found its settings and questions. Then ends it.
#   start-game.sh [--fails-naming FILE] COMMAND...
# COMMAND starts the game; DISPLAY is set for it. With --fails-naming, the
# start of the game must fail instead, with a report that names FILE.
set -euo pipefail
fails_naming=""
if [ "${1:-}" = "--fails-naming" ]; then
    fails_naming=$2
    shift 2
fi
work=$(mktemp -d)
server=""
game=""
finish() {
    [ -z "$game" ] || kill "$game" 2> /dev/null || true
    [ -z "$server" ] || kill "$server" 2> /dev/null || true
    wait 2> /dev/null || true
    rm -rf "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3> "$work/display" 2> "$work/xvfb.log" &
server=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    kill -0 "$server" 2> /dev/null || { cat "$work/xvfb.log"; echo "Xvfb did not start"; exit 1; }
    sleep 0.1
done
[ -s "$work/display" ] || { echo "Xvfb gave no display"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

"$@" > "$work/game.log" 2>&1 &
game=$!

# Waits for a window of this title and prints its id; fails if the game ends first.
window() {
    local id
    for _ in $(seq 600); do
        kill -0 "$game" 2> /dev/null || { cat "$work/game.log"; echo "the game ended before showing \"$1\""; exit 1; }
        id=$(xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1) || true
        [ -z "$id" ] || { echo "$id"; return; }
        sleep 0.1
    done
    cat "$work/game.log"
    echo "no window \"$1\" within a minute"
    exit 1
}

entry=$(window "Input Player's Names")
xdotool windowfocus --sync "$entry"
xdotool type --delay 20 "Ann"
xdotool key Return
window "Quizhall" > /dev/null
if [ -n "$fails_naming" ]; then
    grep -F "quizhall: " "$work/game.log" | grep -qF "$fails_naming" \
        || { cat "$work/game.log"; echo "no failure naming $fails_naming"; exit 1; }
    echo "the game reported a failure naming $fails_naming"
    exit 0
fi
# a failure report is titled Quizhall too, and leaves the entry window open
if grep '^quizhall: ' "$work/game.log" || xdotool search --onlyvisible --name "^Input Player's Names\$" > /dev/null; then
    echo "the game did not start"
    exit 1
fi
echo "the game started and shows its first question"
