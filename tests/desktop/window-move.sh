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

# Waits up to SECONDS for FILE to hold a line that matches PATTERN.
await_line() {
    local file=$1 pattern=$2 seconds=$3
    for ((tenth = 0; tenth < seconds * 10; tenth++)); do
        grep -qE "$pattern" "$file" 2>/dev/null && return 0
        running "${pids[-1]}" || fail "the game ended early"
        sleep 0.1
    done
    return 1
}

# Waits up to SECONDS for the journal, or the game's log, to hold a line that matches PATTERN.
await_journal() {
    await_line "$journal" "$@"
}
await_log() {
    await_line "$work/palq.log" "$@"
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

# The log tells when the board matches.
PALQ_LOG=debug "$palq" --data-dir "$work/data" --seed 1 >"$work/palq.log" 2>&1 &
pids+=($!)

window=$(visible_window 30 --name '^Palq$') || fail "no window appeared"
# Without a window manager nothing gives the window the focus, and an unfocused game rests.
xdotool windowfocus --sync "$window"

# A new player starts before level 1, whose Play button opens its first tutorial page.
await_journal '"play_level_start".*"level":1,' 60 || fail "level 1 was not offered"
# The loading screen may still be up, where a click does nothing.
for attempt in {1..10}; do
    sleep 1
    shot "1-offered-$attempt"
    click 360 966
    await_journal '"play_level_playing"' 3 && break
    ((attempt < 10)) || fail "the Play button did not take the click"
done

# That page takes only one swap: the red sweet of the cell 6,4 to the left, onto the pear. The page comes in for a
# moment after the tutorial begins, and a drag before it has is lost, so the swap is made until the board matches.
await_journal '"tutorial_start"' 30 || fail "the tutorial did not begin"
for attempt in {1..10}; do
    shot "2-tutorial-$attempt"
    drag 545 655 452 655
    await_log "Match count" 3 && break
    ((attempt < 10)) || fail "the swap never matched"
done
shot 3-swapped

# Escape opens the pause, and its Quit gives the level up, which reports the score. On a busy machine the swap may still
# be moving, or the pause still coming in, so this is tried again: a second Escape closes a pause left open.
for attempt in {1..6}; do
    xdotool key --window "$window" Escape
    sleep 1.5
    shot "4-paused-$attempt"
    click 360 862
    await_journal '"play_level_end"' 10 && break
    ((attempt < 6)) || fail "the level was not given up"
done
shot 5-map
end=$(grep '"play_level_end"' "$journal" | tail -n 1)
[[ $end == *'"result":"game_give_up"'* ]] || fail "the level ended otherwise: $end"
if ! [[ $end =~ \"score\":([0-9]+) ]] || ((BASH_REMATCH[1] == 0)); then
    fail "the swap was not taken: $end"
fi
echo "The swap was taken: ${BASH_REMATCH[0]}"
