#!/usr/bin/env bash
# Starts the game in a real window on a virtual display of its own, as a new player, and makes the first move of level 1
# with the mouse. The move counts only if the level's end, given up at once, reports a score.
#
#     window-move.sh PALQ WORK_FOLDER
#
# The work folder keeps the data folder, the log and, where xwd is installed, screenshots of each step. The points that
# it clicks are layout pixels of level 1's popup, board and pause as they stand; a new layout moves them.
set -euo pipefail

# shellcheck source=tests/desktop/helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"

palq=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
journal=$work/data/analytics.jsonl
hint="The game's log is in $work/palq.log; its journal in $journal"
pids=()

# Ends what this script started, by its id, the game first.
finish() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        kill -TERM "$pid" 2>/dev/null || continue
        for _ in {1..50}; do
            running "$pid" || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap finish EXIT

# Waits for the journal, or the game's log, to hold more than COUNT (0) lines that match PATTERN.
await_journal() {
    await_line "$game" "$journal" "$@"
}
await_log() {
    await_line "$game" "$work/palq.log" "$@"
}

shot() {
    if command -v xwd >/dev/null; then
        xwd -silent -id "$window" >"$work/$1.xwd" || true
    fi
}

click() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(to_window "$window" "$1" "$2") sleep 0.2 click 1
}

drag() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(to_window "$window" "$1" "$2") sleep 0.2 mousedown 1
    local step
    for step in 1 2 3 4; do
        # shellcheck disable=SC2046
        xdotool mousemove --window "$window" \
            $(to_window "$window" $(($1 + ($3 - $1) * step / 4)) $(($2 + ($4 - $2) * step / 4))) sleep 0.05
    done
    xdotool mouseup 1
}

start_display "$work" 1280x1024 || fail "no display"

# The log tells when a popup has opened, when the board takes a move and when it matches.
PALQ_LOG=debug "$palq" --data-dir "$work/data" --seed 1 >"$work/palq.log" 2>&1 &
game=$!
pids+=("$game")

window=$(visible_window "$display_seconds" --name '^Palq$') || fail "no window appeared"
# Without a window manager nothing gives the window the focus, and an unfocused game rests.
xdotool windowfocus --sync "$window"

# Each step acts once the game says that it takes the action, and once only: the game keeps what the window is sent
# in order, however slowly it runs, where an action made again could be taken twice.
takes_move='The board takes a move'
matched='Match count'

# A new player starts before level 1, whose Play button opens its first tutorial page.
await_journal '"play_level_start".*"level":1,' || fail "level 1 was not offered"
await_log "The popup Prepare has opened" || fail "the offer of level 1 did not open"
shot 1-offered
click 360 966
await_journal '"play_level_playing"' || fail "the Play button did not take the click"

# That page takes only one swap: the red sweet of the cell 6,4 to the left, onto the pear.
await_journal '"tutorial_start"' || fail "the tutorial did not begin"
await_log "$takes_move" || fail "the board never took a move"
shot 2-tutorial
waits=$(lines_matching "$work/palq.log" "$takes_move")
matches=$(lines_matching "$work/palq.log" "$matched")
drag 545 655 452 655
await_log "$matched" "$matches" || fail "the swap never matched"
shot 3-swapped

# Escape opens the pause once the board is at rest again, and its Quit gives the level up, which reports the score.
await_log "$takes_move" "$waits" || fail "the board did not come to rest after the swap"
xdotool key --window "$window" Escape
await_log "The popup Pause has opened" || fail "Escape did not open the pause"
shot 4-paused
click 360 862
await_journal '"play_level_end"' || fail "the level was not given up"
shot 5-map
end=$(grep '"play_level_end"' "$journal" | tail -n 1)
[[ $end == *'"result":"game_give_up"'* ]] || fail "the level ended otherwise: $end"
if ! [[ $end =~ \"score\":([0-9]+) ]] || ((BASH_REMATCH[1] == 0)); then
    fail "the swap was not taken: $end"
fi
echo "The swap was taken: ${BASH_REMATCH[0]}"
