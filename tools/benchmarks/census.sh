#!/usr/bin/env bash
# The share of a core that the game uses focused on each screen that a player can rest on: a new player's first
# screen, a level's Get ready, the world map alone and under each of its popups, a match at rest and in play, a lost
# match's offer to go on and a won match's result, the slot machines' lobby, both machines at rest and spinning, auto
# spins, and the editor. Each is reached through the window's input from the game's own start options and a player
# made by the playtest (the ends of a match by the debug console's commands). A screen at rest is measured for MEASURE
# seconds (10) after SETTLE seconds (15) without input, with the pointer still outside the window, and then for as long
# again with the pointer moving over the window as a resting hand moves it: a pixel or two, four times a second, with
# no button held. A match is played for MEASURE seconds as a player plays it, with a swap that matches about every
# 1.75 s, found from the colours that the board shows. Each machine spins ten auto spins, whose first 2 s are measured
# as spinning and the next MEASURE seconds as auto spins. All is taken RUNS times (3), giving the median with the
# range; a median over its bound is marked OVER, and then the census ends with status 1.
#
#     tools/benchmarks/census.sh [BIN]        # SHOTS=DIR keeps a screenshot of each screen as it was measured
#
# It runs at any hour: each screen is shown in a time zone where it is morning, but the map's daily gift, which hot
# time opens in the afternoon. It needs Xvfb, jwm, xdotool, xwd and, for SHOTS, ImageMagick's import.
set -euo pipefail

# shellcheck source=tools/benchmarks/window.sh
source "$(dirname "$0")/window.sh"

settle=${SETTLE:-15}
measure=${MEASURE:-10}
# The bounds of the README's Speed table: a screen at rest, and one in play.
rest_bound=25
play_bound=60
# A resting hand moves the pointer this often, by a pixel or two.
fidget_every=0.25
# A player's pace in a match: a swap every so many hundredths of a second, with what falls after it in between.
swap_every=175
# Between two looks at the board while it may still be moving.
board_look=0.1
# The cells of the match's board: the middle of the top left one in the layout, and the distance from one to the next.
first_cell=(71 397)
cell_pitch=72.25
# The seed of each start, and of the slot machines' (SLOT_SEED). A machine draws its stops every frame and a spin takes
# those of the frame it starts in, so in a real window the seed does not fix what the spins show: the game's log names
# each spin's stops ("Spin N stops at").
seed=1
slot_seed=${SLOT_SEED:-1}

declare -A figures=()
names=()
match_swaps=()

# Adds a figure to a screen's, keeping the screens in the order first measured.
record() {
    local name=$1 value=$2
    if [[ -z ${figures[$name]+set} ]]; then
        names+=("$name")
        figures[$name]=""
    fi
    figures[$name]="${figures[$name]:+${figures[$name]} }$value"
    if [[ -n ${SHOTS:-} ]]; then
        mkdir -p "$SHOTS"
        import -window root "$SHOTS/$(echo "$name" | tr '[:upper:]' '[:lower:]' | tr -c 'a-z0-9\n' '-')-$run.png" 2>/dev/null || true
    fi
}

# Moves the pointer over the middle of the window as a resting hand does, until it is ended: a pixel or two each
# time, to and fro, and no button held.
fidget() {
    local window=$1 nudge=0
    local nudges=("1 0" "0 2" "-1 0" "0 -2")
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(to_window "$window" $((layout[0] / 2)) $((layout[1] / 2)))
    while true; do
        sleep "$fidget_every"
        # shellcheck disable=SC2086
        xdotool mousemove_relative -- ${nudges[nudge++ % ${#nudges[@]}]}
    done
}

# Waits for the screen to settle without input, with the pointer out of the window, and records its cost; then its
# cost with the pointer moving over it.
rest_on() {
    local name=$1 hand
    xdotool mousemove 0 0
    sleep "$settle"
    record "$name" "$(core_percent "$pid" "$measure")"
    fidget "$game" &
    hand=$!
    pids+=("$hand")
    record "$name, the pointer moving" "$(core_percent "$pid" "$measure")"
    stop "$hand"
    xdotool mousemove 0 0
}

# A cell's middle in the layout, by its column and row.
cell_point() {
    awk -v c="$1" -v r="$2" -v x="${first_cell[0]}" -v y="${first_cell[1]}" -v p="$cell_pitch" \
        'BEGIN { printf "%d %d\n", x + c * p, y + r * p }'
}

# Sleeps until that many hundredths of a second after the moment FROM.
sleep_until() {
    sleep "$(awk -v from="$1" -v at="$2" -v now="$EPOCHREALTIME" 'BEGIN { d = from + at / 100 - now; print (d > 0 ? d : 0) }')"
}

# The hundredths of a second since the moment FROM.
hundredths_since() {
    awk -v from="$1" -v now="$EPOCHREALTIME" 'BEGIN { printf "%d\n", (now - from) * 100 }'
}

# Plays the match for that many seconds as a player does, one swap every $swap_every of two pieces that match as the
# board shows them once it has come to rest, and records the share of a core that the game used meanwhile under NAME,
# and how many swaps it made.
play_match() {
    local name=$1 seconds=$2 before from at swap corners still swaps=0
    # shellcheck disable=SC2046
    corners="$(to_window "$game" $(cell_point 0 0)) $(to_window "$game" $(cell_point 8 8))"
    before=$(ticks "$pid")
    from=$EPOCHREALTIME
    for ((at = 0; at < seconds * 100; at += swap_every)); do
        sleep_until "$from" "$at"
        # The board has come to rest when nothing on it changes from one look to the next; until the next swap is due.
        xwd -silent -id "$game" >"$work/board.xwd"
        still=no
        while (($(hundredths_since "$from") < at + swap_every)); do
            sleep "$board_look"
            mv "$work/board.xwd" "$work/board-before.xwd"
            xwd -silent -id "$game" >"$work/board.xwd"
            # shellcheck disable=SC2086
            if "$bin/palq-screen-watch" still "$work/board-before.xwd" "$work/board.xwd" $corners; then
                still=yes
                break
            fi
        done
        [[ $still == yes ]] || continue
        # shellcheck disable=SC2086
        swap=$("$bin/palq-screen-watch" swap "$work/board.xwd" $corners) || continue
        read -r -a swap <<<"$swap"
        # shellcheck disable=SC2046
        drag_layout "$game" $(cell_point "${swap[0]}" "${swap[1]}") $(cell_point "${swap[2]}" "${swap[3]}")
        swaps=$((swaps + 1))
    done
    sleep_until "$from" $((seconds * 100))
    record "$name" "$(percent_since "$pid" "$before" "$from")"
    match_swaps+=("$swaps")
}

# Starts the game with these options, and the seed $seed so that each run shows the same, in a zone where it is that hour,
# and sets $game to its window.
start_game() {
    local hour=$1
    shift
    TZ=$(zone_at "$hour") launch census "$bin/palq" --seed "$seed" "$@"
    game=$(visible_window 60 --pid "$pid")
    seconds_until census "Showed the first frame" >/dev/null
}

# A returning player of level 14, who has seen every tutorial; a copy for each start, so that what one claims the next
# is offered again.
player_copy() {
    rm -rf "$work/census-player"
    cp -r "$work/census-player-made" "$work/census-player"
    echo "$work/census-player"
}

map_and_popups() {
    start_game 6 --data-dir "$(player_copy)"
    seconds_until census "State: World" >/dev/null
    rest_on "world map"
    # Each popup of the map by its button, closed by Escape; the lucky wheel last, since its spin leaves a prize.
    local popup
    for popup in "star box:63 484" "shop:656 245" "packages:63 733" "tournaments:658 363" "options:668 130" \
        "awards:658 484" "lucky wheel:63 363"; do
        # shellcheck disable=SC2086
        click_layout "$game" ${popup#*:}
        rest_on "map: ${popup%%:*}"
        xdotool key --window "$game" Escape
        sleep 1.5
    done
    click_layout "$game" 63 363
    sleep 2
    # Its free spin turns the wheel for a few seconds.
    click_layout "$game" 524 1101
    record "map: lucky wheel turning" "$(core_percent "$pid" 3)"
    stop "$pid"
}

match() {
    start_game 6 --data-dir "$(player_copy)"
    seconds_until census "State: World" >/dev/null
    sleep 2
    # Quick start, and the preparation's Play.
    click_layout "$game" 556 1196
    sleep 2
    click_layout "$game" 360 968
    seconds_until census "State: WorldMatch" >/dev/null
    rest_on "match: board at rest"
    play_match "match: played, a matching swap every $((swap_every / 100)).$((swap_every % 100)) s" "$measure"
    stop "$pid"
}

# Waits until NAME's log holds COUNT lines with TEXT, and fails after WITHIN seconds.
lines_until() {
    local name=$1 text=$2 count=$3 within=$4 waited
    for ((waited = 0; waited < within * 100; waited++)); do
        if (($(grep -c -F -- "$text" "$work/$name.log" || true) >= count)); then
            return
        fi
        sleep 0.01
    done
    return 1
}

# Switches the debug console on as a developer does, by more than ten taps on the options' version line, which shows
# the console's own button and lets the backquote key open its window.
switch_console_on() {
    click_layout "$game" 668 130
    seconds_until census "OptionPopup::Init::" >/dev/null
    # The popup grows into place.
    sleep 1
    for _ in $(seq 11); do
        click_layout "$game" 360 996
        sleep 0.1
    done
    xdotool key --window "$game" Escape
    sleep 1.5
}

# Types a command into the open console until the running match takes it: text typed before the console window has
# opened is lost, and a command given before the board is in play is refused with an error.
console_command() {
    local command=$1 taken refused
    for _ in $(seq 10); do
        taken=$(grep -c -F -- "> $command" "$work/census.log" || true)
        refused=$(grep -c -F -- "The command $command: " "$work/census.log" || true)
        xdotool type --window "$game" "$command"
        xdotool key --window "$game" Return
        if lines_until census "> $command" $((taken + 1)) 2; then
            # The refusal follows in the same frame.
            sleep 0.1
            if (($(grep -c -F -- "The command $command: " "$work/census.log" || true) == refused)); then
                return
            fi
        fi
        sleep 0.5
    done
    echo "The match took no \"$command\" from the console; its log:" >&2
    cat "$work/census.log" >&2
    exit 1
}

# How a match ends, reached through the debug console: lost with the offer to go on, which a player of level 14 has
# for free, and won, which passes the stage clear straight to the result.
match_ends() {
    local ending
    for ending in "continue:continuefree" "result:clear"; do
        start_game 6 --data-dir "$(player_copy)"
        seconds_until census "State: World" >/dev/null
        sleep 2
        switch_console_on
        click_layout "$game" 556 1196
        sleep 2
        click_layout "$game" 360 968
        xdotool key --window "$game" grave
        sleep 0.5
        console_command "${ending#*:}"
        # Closed again, so that only its button stays, in the corner over the gold.
        xdotool key --window "$game" grave
        if [[ ${ending%%:*} == result ]]; then
            # A win brings the lucky wheel's toast of a free spin down over the result 2 s later, for 8 s; it has
            # gone before the screen is measured.
            sleep "$(awk -v gone=11 -v s="$settle" 'BEGIN { print (gone > s ? gone - s : 0) }')"
        fi
        rest_on "match: ${ending%%:*}"
        stop "$pid"
    done
}

slot_machines() {
    layout=(1280 720)
    seed=$slot_seed
    rm -rf "$work/census-slot"
    start_game 6 --slot --data-dir "$work/census-slot"
    rest_on "slot lobby with its daily reward"
    # The first day's reward.
    click_layout "$game" 178 497
    sleep 2
    local machine number
    for machine in "1:410" "2:870"; do
        number=${machine%%:*}
        if ((number == 2)); then
            stop "$pid"
            start_game 6 --slot --data-dir "$work/census-slot"
        fi
        click_layout "$game" "${machine#*:}" 635
        rest_on "slot machine $number at rest"
        # Ten spins of their own: the first two seconds of the first, and then what follows.
        click_layout "$game" 1080 674
        record "slot machine $number spinning, for 2 s" "$(core_percent "$pid" 2)"
        record "slot machine $number: auto spins" "$(core_percent "$pid" "$measure")"
    done
    stop "$pid"
    layout=(720 1280)
    seed=1
}

start_screen
export XDG_CACHE_HOME=$work/cache
export XDG_DATA_HOME=$work/share
"$bin/palq-playtest" --data-dir "$work/census-player-made" script - >/dev/null <<'EOF'
progress 14
no-tutorials
until state World
EOF
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for run in $(seq "$runs"); do
    rm -rf "$work/census-new"
    start_game 6 --data-dir "$work/census-new"
    seconds_until census "State: WorldMatch" >/dev/null
    rest_on "a new player's first screen"
    stop "$pid"

    start_game 6 --preview A 12
    rest_on "a level's Get ready"
    stop "$pid"

    start_game 15 --data-dir "$(player_copy)"
    seconds_until census "State: World" >/dev/null
    rest_on "world map with its daily gift"
    stop "$pid"

    map_and_popups
    match
    match_ends
    slot_machines

    layout=(1280 720)
    start_game 6 --editor
    rest_on "the editor"
    stop "$pid"
    layout=(720 1280)
done

echo "Focused, ${measure} s after ${settle} s without input, the pointer still and then moving, and a match played" \
    "for ${measure} s, in $runs runs; load before: $load_before, after: $(cut -d' ' -f1-3 /proc/loadavg)"
row='%-56s %-6s %-22s %s\n'
# shellcheck disable=SC2059
printf "$row" "% of a core" "bound" "median (range)" ""
over=0
for name in "${names[@]}"; do
    bound=$rest_bound
    if [[ $name == *spinning* || $name == *swap* || $name == *turning* || $name == *"auto spins"* ]]; then
        bound=$play_bound
    fi
    median=$(echo "${figures[$name]}" | median)
    mark=
    if awk -v m="$median" -v b="$bound" 'BEGIN { exit !(m > b) }'; then
        mark=OVER
        over=$((over + 1))
    fi
    # shellcheck disable=SC2059
    printf "$row" "$name" "$bound" "$median ($(echo "${figures[$name]}" | range))" "$mark"
done
echo "Matching swaps found in each run's match: ${match_swaps[*]}"
if ((over > 0)); then
    echo "$over of the figures are over their bounds" >&2
    exit 1
fi
