#!/usr/bin/env bash
# Changes the size of the game's window 50 times in a row while it animates, as a player would: random sizes, and
# between them maximising, minimising, covering and moving it partly off the screen. The game must live through it,
# and at every tenth size the window must hold the picture that a whole painting gives: the same as a second game
# that paints every frame whole (PALQ_PAINT=whole), resting at the same size, but for what moves on its own, and
# exactly the same as its own picture once it has been covered and painted anew.
#
#     window-resize.sh BIN WORK_FOLDER game|slot [SEED]      # BIN holds palq, palq-screen-watch, palq-empty-window
#
# In `game` a new player rests before level 1; in `slot` the first machine of the slot lobby is opened. The work folder
# keeps the logs and the pictures that were compared.
set -euo pipefail

# shellcheck source=tests/desktop/helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"

bin=$1
work=$2
mode=$3
RANDOM=${4:-1}
rm -rf "$work"
mkdir -p "$work"
hint="The games' logs and the pictures compared are in $work"
pids=()
# Two whole paintings of the same screen differ only where something moves on its own (turning rays, a countdown), and
# that is left out but where it happens to rest in the one picture and in none of the other's. A picture painted at
# another size or place differs nearly everywhere; what painting over the last frame gets wrong shows to the pixel when
# the game is painted anew.
most_differing=10
screen_size=(2400 1200)
# The window's smallest side, and how much larger than that the windows that are compared side by side may be.
smallest=240
compared_room=(900 800)
# Where the whole painter stands, beside the other.
beside=1200
# How long a game plays on between two of its rests at most, in hundredths of a second.
between_rests=250

[[ $mode == slot ]] && layout=(1280 720)

trap kill_started EXIT
start_display "$work" "${screen_size[0]}x${screen_size[1]}" || fail "no display"
start_window_manager "$work" || fail "no window manager"

# A third window to hold the focus, so that both games rest, as a game does when the player turns away.
"$bin/palq-empty-window" >/dev/null 2>&1 &
pids+=($!)
bystander=$(visible_window "$display_seconds" --pid "${pids[-1]}") ||
    fail "no bystander appeared"

# The bystander takes the focus back, in its corner, with the pointer over it: the window manager gives the focus to
# the window under the pointer.
turn_away() {
    xdotool windowsize "$bystander" 60 60 windowmove "$bystander" $((screen_size[0] - 80)) $((screen_size[1] - 80))
    xdotool mousemove $((screen_size[0] - 50)) $((screen_size[1] - 50))
    xdotool windowactivate --sync "$bystander"
}
turn_away

# Each game's process by its name.
declare -A game_pids=()

# Starts a game with the environment given, and sets $window to its window.
start_game() {
    local name=$1
    shift
    local options=(--data-dir "$work/$name" --seed 1)
    [[ $mode == slot ]] && options+=(--slot)
    env PALQ_LOG=debug "$@" "$bin/palq" "${options[@]}" >"$work/$name.log" 2>&1 &
    pids+=($!)
    game_pids[$name]=$!
    window=$(visible_window "$display_seconds" --pid "${pids[-1]}") ||
        fail "no window appeared for $name"
}

alive() {
    running "$game_pid" || fail "the game ended at step $step ($1): $(tail -n 5 "$work/partial.log")"
}

# How often the game logged by NAME has logged TEXT.
times_logged() {
    grep -cF "$2" "$work/$1.log" || true
}

# Waits until the game logged by NAME has logged TEXT more often than COUNT times.
await_log() {
    local name=$1 count=$2 text=$3
    await_line "${game_pids[$name]}" "$work/$name.log" "$text" "$count" || fail "$name never logged \"$text\""
}

# What a game logs when it has lost the focus and painted the last frame that it paints until something changes.
rest_sign="The window rests without the focus, and shows its last frame"

# Whether, of the lines of the log FILE that tell of a rest or hold TEXT, the last tells of a rest.
rests_after() {
    grep -shF -e "$rest_sign" -e "$2" "$1" | tail -n 1 | grep -qF "$rest_sign"
}

# Waits until the game logged by NAME rests with its last frame shown, after the last line in which it logged TEXT.
await_rest() {
    local name=$1 text=$2
    await_sign "${game_pids[$name]}" "a rest of $name after \"$text\"" rests_after "$work/$name.log" "$text" ||
        fail "$name never came to rest after \"$text\""
}

# Takes the picture of a window whose game has told that it rests into FILE, and a second one to make sure of it.
resting_picture() {
    local window=$1 file=$2
    xwd -silent -id "$window" >"$file"
    xwd -silent -id "$window" >"$file.again"
    cmp -s "$file" "$file.again" || fail "the picture in $file changed while its game rested, at step $step"
    rm "$file.again"
}

# Waits until a game shows its first screen, from its own record of it: the offer of level 1 or the slot's lobby.
await_first_screen() {
    local name=$1 pattern='"play_level_start".*"level":1,'
    [[ $mode == slot ]] && pattern='Loaded the scene SlotLobby'
    await_sign "${game_pids[$name]}" "the first screen of $name" \
        grep -qsE "$pattern" "$work/$name/analytics.jsonl" "$work/$name.log" || fail "$name never showed its first screen"
}

# The slot's daily reward is closed, and the first machine opened, with the pointer of the player, each once the game
# says that it takes the tap. The points are layout pixels of the reward's close button and of the first machine's Play
# as they stand.
enter_machine() {
    local window=$1 name=$2 scenes
    local close=(1198 141) play=(409 633)
    await_log "$name" 0 "The window DailyReward has opened"
    click_layout "$window" "${close[@]}"
    await_log "$name" 0 "The window DailyReward has closed"
    scenes=$(times_logged "$name" 'Loaded the scene ')
    click_layout "$window" "${play[@]}"
    await_log "$name" "$scenes" 'Loaded the scene '
}

prepare() {
    local name=$1 window=$2
    xdotool windowactivate --sync "$window"
    await_first_screen "$name"
    [[ $mode == slot ]] && enter_machine "$window" "$name"
    return 0
}

start_game partial
partial=$window
game_pid=${pids[-1]}
prepare partial "$partial"
start_game whole PALQ_PAINT=whole
whole=$window
prepare whole "$whole"

# The game has the focus and plays on at its new size for a while, then loses it and rests, three times over, into
# NAME-1.xwd to NAME-3.xwd of this step: the last is the one compared, and the others show what moves on its own.
rests() {
    local name=$1 window=$2 focus="The window has the focus" gained
    for rest in 1 2 3; do
        gained=$(times_logged "$name" "$focus")
        xdotool windowactivate --sync "$window"
        await_log "$name" "$gained" "$focus"
        sleep "$(awk -v t=$((RANDOM % between_rests)) 'BEGIN { print t / 100 }')"
        turn_away
        await_rest "$name" "$focus"
        resting_picture "$window" "$work/$step-$name-$rest.xwd"
    done
}

# Both games play at the same size and rest side by side. The one that paints what changed must look as the one that
# paints whole, and to the pixel as itself once it has been covered and painted anew.
compare() {
    local width=$((smallest + RANDOM % compared_room[0])) height=$((smallest + RANDOM % compared_room[1]))
    local sharp="The window shows a frame of ${width}x$height with all its art" anew="The window was painted anew"
    local partial_frames whole_frames share differing
    partial_frames=$(times_logged partial "$sharp")
    whole_frames=$(times_logged whole "$sharp")
    xdotool windowsize "$partial" "$width" "$height" windowmove "$partial" 0 0
    xdotool windowsize "$whole" "$width" "$height" windowmove "$whole" "$beside" 0
    turn_away
    await_log partial "$partial_frames" "$sharp"
    await_log whole "$whole_frames" "$sharp"
    rests partial "$partial"
    rests whole "$whole"
    local at=$work/$step
    share=$("$bin/palq-screen-watch" differ "$at-partial-3.xwd" "$at-whole-3.xwd" "$at-against-whole.png" \
        "$at-partial-1.xwd" "$at-partial-2.xwd" -- "$at-whole-1.xwd" "$at-whole-2.xwd") ||
        fail "the pictures at step $step are not of one size"
    echo "Step $step at ${width}x$height: $share % differ from the whole painting"
    awk -v s="$share" -v m="$most_differing" 'BEGIN { exit !(s <= m) }' ||
        fail "at step $step, $share % of the window differs from the game that paints whole"

    local repaints
    repaints=$(times_logged partial "$anew")
    xdotool windowsize "$bystander" "${screen_size[@]}" windowmove "$bystander" 0 0
    turn_away
    await_log partial "$repaints" "$anew"
    await_rest partial "$anew"
    resting_picture "$partial" "$at-uncovered.xwd"
    differing=$("$bin/palq-screen-watch" same "$at-partial-3.xwd" "$at-uncovered.xwd" "$at-against-itself.png") ||
        fail "the pictures at step $step are not of one size"
    ((differing == 0)) || fail "at step $step, $differing pixels changed when the window was painted anew"
    xdotool windowactivate --sync "$partial"
}

# One change to the partial game's window while it has the focus and animates.
disturb() {
    local width=$((smallest + RANDOM % (screen_size[0] - smallest)))
    local height=$((smallest + RANDOM % (screen_size[1] - smallest)))
    case $((RANDOM % 8)) in
    0)
        wmctrl -i -r "$partial" -b add,maximized_vert,maximized_horz
        sleep 0.$((RANDOM % 5))
        alive "maximised"
        wmctrl -i -r "$partial" -b remove,maximized_vert,maximized_horz
        ;;
    1)
        xdotool windowminimize "$partial"
        sleep 0.$((RANDOM % 5))
        alive "minimised"
        xdotool windowactivate "$partial"
        ;;
    2)
        xdotool windowraise "$bystander" windowsize "$bystander" "$width" "$height" windowmove "$bystander" 100 100
        sleep 0.$((RANDOM % 5))
        alive "covered"
        turn_away
        xdotool windowactivate "$partial"
        ;;
    3)
        xdotool windowmove "$partial" -$((RANDOM % 400)) -$((RANDOM % 300))
        sleep 0.$((RANDOM % 5))
        alive "moved partly off the screen"
        xdotool windowmove "$partial" 0 0
        ;;
    *)
        xdotool windowsize "$partial" "$width" "$height"
        ;;
    esac
    sleep 0.$((RANDOM % 5))
    alive "a change of size"
}

xdotool windowactivate --sync "$partial"
for step in $(seq 1 50); do
    disturb
    ((step % 10 == 0)) && compare
done
echo "The game lived through 50 changes of its window, and showed the right picture at each tenth"
