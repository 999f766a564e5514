#!/usr/bin/env bash
# The share of a core that the game uses focused, with no input, on each screen that a player can rest on: a new
# player's first screen, a level's Get ready, the world map alone and under each of its popups, a match at rest and in
# play, a lost match's offer to go on and a won match's result, the slot machines' lobby, both machines at rest and
# spinning, auto spins, and the editor. Each is reached through the window's input from the game's own start options
# and a player made by the playtest (the ends of a match by the debug console's commands), and measured for MEASURE
# seconds (10) after SETTLE seconds (15) without input; RUNS times (3), giving the median with the range.
#
#     tools/benchmarks/census.sh [BIN]        # SHOTS=DIR keeps a screenshot of each screen as it was measured
#
# It runs at any hour: each screen is shown in a time zone where it is morning, but the map's daily gift, which hot
# time opens in the afternoon. It needs Xvfb, jwm, xdotool and, for SHOTS, ImageMagick's import.
set -euo pipefail

# shellcheck source=tools/benchmarks/window.sh
source "$(dirname "$0")/window.sh"

settle=${SETTLE:-15}
measure=${MEASURE:-10}
# The bounds of the README's Speed table: a screen at rest, and one in play.
rest_bound=25
play_bound=60

declare -A figures=()
names=()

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

# Waits for the screen to settle without input, with the pointer out of the window, and records its cost.
rest_on() {
    xdotool mousemove 0 0
    sleep "$settle"
    record "$1" "$(core_percent "$pid" "$measure")"
}

# Starts the game with these options, and one seed so that each run shows the same, in a zone where it is that hour,
# and sets $game to its window.
start_game() {
    local hour=$1
    shift
    TZ=$(zone_at "$hour") launch census "$bin/palq" --seed 1 "$@"
    game=$(window_of "$pid")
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
    record "match: a swap every half second" "$(play_for "$game" "$pid" "$measure")"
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
    rm -rf "$work/census-slot"
    start_game 6 --slot --data-dir "$work/census-slot"
    rest_on "slot lobby with its daily reward"
    local machine
    for machine in "1:410" "2:870"; do
        if [[ ${machine%%:*} == 2 ]]; then
            stop "$pid"
            start_game 6 --slot --data-dir "$work/census-slot"
        else
            # The first day's reward.
            click_layout "$game" 178 497
            sleep 2
        fi
        click_layout "$game" "${machine#*:}" 635
        rest_on "slot machine ${machine%%:*} at rest"
        click_layout "$game" 1196 643
        record "slot machine ${machine%%:*} spinning" "$(core_percent "$pid" 2)"
    done
    # Ten spins of their own.
    sleep 3
    click_layout "$game" 1080 674
    sleep 1
    record "slot machine 2: auto spins" "$(core_percent "$pid" "$measure")"
    stop "$pid"
    layout=(720 1280)
}

start_display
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

echo "Focused, ${settle} s after the last input, for ${measure} s, in $runs runs; load before: $load_before, after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-44s %-8s %s\n' "% of a core" "bound" "median (range)"
for name in "${names[@]}"; do
    bound=$rest_bound
    if [[ $name == *spinning* || $name == *swap* || $name == *turning* || $name == *"auto spins"* ]]; then
        bound=$play_bound
    fi
    printf '%-44s %-8s %s (%s)\n' "$name" "$bound" "$(echo "${figures[$name]}" | median)" \
        "$(echo "${figures[$name]}" | range)"
done
