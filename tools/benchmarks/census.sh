#!/usr/bin/env bash
# The share of a core that the game uses focused on each screen that a player can rest on: a new player's first
# screen, a level's Get ready, the world map alone and under each of its popups, a match at rest and in play, a lost
# match's offer to go on and a won match's result, the slot machines' lobby, both machines at rest and spinning, auto
# spins, and the editor. Each is reached through the window's input from the game's own start options and a player
# made by the playtest (the ends of a match by the debug console's commands). A screen at rest is measured for MEASURE
# seconds (10) after SETTLE seconds (15) without input, with the pointer still outside the window, and for as long
# with the pointer moving over the window as a resting hand moves it: a pixel or two, four times a second, with no
# button held; still first in odd runs, moving first in even ones. A match is played for MEASURE seconds as a player
# plays it, with a swap that matches about every 1.75 s, found from the colours that the board shows. Each machine
# spins ten auto spins, whose first 2 s are measured as spinning and the next MEASURE seconds as auto spins, and is
# started again, at most twenty times and its spins a second later each time, until the spins that ended in those seconds
# meet its features, as the game's log tells them. After Get ready and the map are measured, and after the turning
# lucky wheel's 3 s, the pictures that reach the window are grabbed as fast as the display gives them, for 5 s with the
# pointer moving (the wheel's for 2 s with it still), and those that came in pieces are counted. All is taken RUNS
# times (3), giving the median with the range; a median over its bound is marked OVER, a watch of the pictures that
# saw none NONE and one that grabbed fewer than 500 a second SLOW, and then the census ends with status 1.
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
# those of the frame it starts in, so its spins follow the seed only where the census's clicks reach it after as many
# frames as before: a click a frame later, as a busy machine or a slow start makes it, shows other spins.
seed=1
slot_seed=${SLOT_SEED:-3}
# The starts of a machine at most, each with the same seed, until the spins that its auto spins measured meet its
# features: about one start in three meets them.
slot_attempts=20

declare -A figures=()
names=()
# The grabs of the window a second, the changes that they saw, and those of them that came within 4 ms of the one
# before, by screen. Grabs less often than twice in those 4 ms would see the parts of a picture 1 to 3 ms apart as one.
declare -A grabs=() pictures=() pieces=()
least_grabs=500
pieces_names=()
match_swaps=()
slot_spins=()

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

# Sets $moving to the share of a core that the game uses over MEASURE seconds with the pointer moving over the window.
cost_with_hand() {
    local hand
    fidget "$game" &
    hand=$!
    pids+=("$hand")
    moving=$(core_percent "$pid" "$measure")
    stop "$hand"
    xdotool mousemove 0 0
}

# Waits for the screen to settle without input, with the pointer out of the window, and records its cost, and its
# cost with the pointer moving over it: in odd runs the pointer still first, in even ones moving first, so that neither
# is always taken the longer after the screen opened.
rest_on() {
    local name=$1 still moving
    xdotool mousemove 0 0
    sleep "$settle"
    if ((run % 2 == 1)); then
        still=$(core_percent "$pid" "$measure")
        cost_with_hand
    else
        cost_with_hand
        still=$(core_percent "$pid" "$measure")
    fi
    record "$name" "$still"
    record "$name, the pointer moving" "$moving"
}

# Grabs the middle of the window as fast as the display hands out pictures, for SECONDS, with the pointer moving over
# it when a third argument says so, and records under NAME how many of the changes came within 4 ms of the one before:
# the display carries out each request whole, so those are parts of a frame that reached the window in pieces.
watch_frames() {
    local name=$1 seconds=$2 hand="" seen
    local said='\(([0-9]+) a second\), changes ([0-9]+), within [0-9.]+ ms of the last ([0-9]+);'
    find_box "$game"
    if [[ ${3:-} == moving ]]; then
        fidget "$game" &
        hand=$!
        pids+=("$hand")
    fi
    seen=$("$bin/palq-frame-watch" "$seconds" "${box[@]}")
    if [[ -n $hand ]]; then
        stop "$hand"
        xdotool mousemove 0 0
    fi
    if [[ ! $seen =~ $said ]]; then
        echo "palq-frame-watch told no changes: $seen" >&2
        exit 1
    fi
    if [[ -z ${pieces[$name]+set} ]]; then
        pieces_names+=("$name")
        pieces[$name]=""
    fi
    grabs[$name]="${grabs[$name]:+${grabs[$name]} }${BASH_REMATCH[1]}"
    pictures[$name]="${pictures[$name]:+${pictures[$name]} }${BASH_REMATCH[2]}"
    pieces[$name]="${pieces[$name]:+${pieces[$name]} }${BASH_REMATCH[3]}"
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
    local name=$1 seconds=$2 before from at swap corners still swaps=0 cost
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
    cost=$(percent_since "$pid" "$before" "$from")
    record "$name" "$cost"
    match_swaps+=("$swaps")
}

# Starts the game with these options, and the seed $seed so that each run shows the same, in a zone where it is that hour,
# and sets $game to its window.
start_game() {
    local hour=$1
    shift
    TZ=$(zone_at "$hour") launch census "$bin/palq" --seed "$seed" "$@"
    game=$(visible_window "$display_seconds" --pid "$pid")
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
    watch_frames "the world map" 5 moving
    # Each popup of the map by its button, closed by Escape; the lucky wheel last, since its spin leaves a prize.
    local popup turning wheel
    for popup in "star box:63 484" "shop:656 245" "packages:63 733" "tournaments:658 363" "options:668 130" \
        "awards:658 484" "lucky wheel:63 363"; do
        # shellcheck disable=SC2086
        click_layout "$game" ${popup#*:}
        rest_on "map: ${popup%%:*}"
        xdotool key --window "$game" Escape
        sleep 1.5
    done
    wheel=$(log_count "State: LuckyWheel")
    click_layout "$game" 63 363
    await_log census "State: LuckyWheel" "$wheel"
    # No line of the log tells when the wheel takes clicks.
    sleep 2
    # Its free spin turns the wheel for some 5.3 s: 3 s measured, and then its pictures watched for 2 s, which on a
    # busy machine may see its last moments at rest.
    click_layout "$game" 524 1101
    await_log census "The lucky wheel turns" 0
    turning=$(core_percent "$pid" 3)
    if (($(log_count "The lucky wheel stops") > 0)); then
        echo "The lucky wheel stopped before it was measured to the end; the census's log:" >&2
        cat "$work/census.log" >&2
        exit 1
    fi
    record "map: lucky wheel turning" "$turning"
    watch_frames "the lucky wheel turning" 2
    if (($(log_count "The lucky wheel stops") > 0)); then
        echo "The lucky wheel stopped while its pictures were watched, in run $run" >&2
    fi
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

# How many lines of the census's log hold TEXT, as await_log reads it.
log_count() {
    lines_matching "$work/census.log" "$1"
}

# Switches the debug console on as a developer does, by more than ten taps on the options' version line, which shows
# the console's own button and lets the backquote key open its window. A tap that the popup missed is made up for
# (a tap beyond the tenth only switches it on again).
switch_console_on() {
    local taps
    click_layout "$game" 668 130
    seconds_until census "OptionPopup::Init::" >/dev/null
    # The popup grows into place.
    sleep 1
    for ((taps = 1; taps <= 60; taps++)); do
        click_layout "$game" 360 996
        sleep 0.1
        if ((taps > 10 && $(log_count "The console is on") > 0)); then
            break
        fi
    done
    await_log census "The console is on" 0
    xdotool key --window "$game" Escape
    sleep 1.5
}

# Whether the game has answered COMMAND since its log held RAN lines of it run, REFUSED of it refused and UNKNOWN of
# lines that named no command.
answered() {
    local command=$1 ran=$2 refused=$3 unknown=$4
    (($(log_count "The command $command has run") > ran || $(log_count "The command $command: ") > refused ||
        $(log_count "There is no command") > unknown))
}

# Opens the console's window and types a command into it, and waits until the game has run it. It types it again
# only where the game has told that this one did nothing: a command given before the board is in play is refused,
# and a line that lost a key names no command. It ends the census when the game has not run it within
# $display_seconds.
console_command() {
    local command=$1 opened ran refused unknown until=$((SECONDS + display_seconds))
    opened=$(log_count "The console's window has opened")
    xdotool key --window "$game" grave
    await_log census "The console's window has opened" "$opened"
    while ((SECONDS < until)); do
        ran=$(log_count "The command $command has run")
        refused=$(log_count "The command $command: ")
        unknown=$(log_count "There is no command")
        xdotool type --window "$game" "$command"
        xdotool key --window "$game" Return
        if ! await_sign "$pid" "an answer to \"$command\" from the console" answered "$command" "$ran" "$refused" \
            "$unknown"; then
            break
        fi
        if (($(log_count "The command $command has run") > ran)); then
            return
        fi
        # Typed again a little later, when the board may have come into play.
        sleep 0.5
    done
    echo "The game did not run \"$command\" from the console; its log:" >&2
    cat "$work/census.log" >&2
    exit 1
}

# How a match ends, reached through the debug console: lost with the offer to go on, which a player of level 14 has
# for free, and won, which passes the stage clear straight to the result.
match_ends() {
    local ending closed
    for ending in "continue:continuefree" "result:clear"; do
        start_game 6 --data-dir "$(player_copy)"
        seconds_until census "State: World" >/dev/null
        sleep 2
        switch_console_on
        click_layout "$game" 556 1196
        sleep 2
        click_layout "$game" 360 968
        console_command "${ending#*:}"
        # Closed again, so that only its button stays, in the corner over the gold.
        closed=$(log_count "The console's window has closed")
        xdotool key --window "$game" grave
        await_log census "The console's window has closed" "$closed"
        if [[ ${ending%%:*} == result ]]; then
            # A win brings the lucky wheel's toast of a free spin down over the result 2 s later, for 8 s; it has
            # gone before the screen is measured.
            sleep "$(awk -v gone=11 -v s="$settle" 'BEGIN { print (gone > s ? gone - s : 0) }')"
        fi
        rest_on "match: ${ending%%:*}"
        stop "$pid"
    done
}

# The lines of the census's log that arrived between the moments FROM and TO.
log_between() {
    awk -v from="$1" -v to="$2" '$1 >= from && $1 <= to { sub(/^[^ ]+ /, ""); print }' "$work/census.log"
}

# Whether these lines of the log, the spins of slot machine NUMBER, show that machine's features: on the first, a spin
# whose wilds expand over their reels and that wins on a line; on the second, a spin that wins along several lines with
# a wild in one of them.
met_features() {
    local number=$1 spins=$2
    if ((number == 1)); then
        awk '/The wild expands over reel/ { expanded = 1; next }
             /Spin [0-9]+ wins/ { if (expanded && / coins: [1-9][0-9]* lines/) met = 1; expanded = 0 }
             END { exit !met }' <<<"$spins"
    else
        grep -q -E "coins: ([2-9]|[1-9][0-9]+) lines, [1-9][0-9]* of them with a wild" <<<"$spins"
    fi
}

# Opens slot machine NUMBER from the lobby at X, measures it at rest unless RECORD is no, when it waits LATER seconds
# instead, and then spins ten spins of its own: the first 2 s of the first measured as spinning, and the next MEASURE
# seconds as auto spins. Sets $spinning, $auto and $spins, the log's lines of the spins that ended meanwhile.
spin_machine() {
    local number=$1 x=$2 record=$3 later=$4 from to scenes
    start_game 6 --slot --data-dir "$work/census-slot"
    # No line of the log tells when the lobby takes clicks.
    sleep 2
    scenes=$(log_count "SceneActivation")
    click_layout "$game" "$x" 635
    await_log census "SceneActivation" "$scenes"
    if [[ $record == yes ]]; then
        rest_on "slot machine $number at rest"
    else
        sleep "$later"
    fi
    click_layout "$game" 1080 674
    await_log census "Spin 1 stops at" 0
    spinning=$(core_percent "$pid" 2)
    from=$EPOCHREALTIME
    auto=$(core_percent "$pid" "$measure")
    to=$EPOCHREALTIME
    spins=$(log_between "$from" "$to" | grep -E "^info: (Spin [0-9]+ wins|The wild expands)" || true)
    stop "$pid"
}

# The lobby with its daily reward, and then each machine, started again with the same seed and the same player until
# the spins that its auto spins measured meet its features, at most $slot_attempts times. The stops that the spins
# take follow from the seed and the frames that the machine has drawn before the first, so a start that waited as long
# as the last would show the same spins again on a calm machine: each waits a second longer than the last.
slot_machines() {
    layout=(1280 720)
    seed=$slot_seed
    rm -rf "$work/census-slot" "$work/census-slot-made"
    start_game 6 --slot --data-dir "$work/census-slot"
    rest_on "slot lobby with its daily reward"
    # The first day's reward.
    click_layout "$game" 178 497
    sleep 2
    stop "$pid"
    mv "$work/census-slot" "$work/census-slot-made"
    local machine number attempt record
    for machine in "1:410" "2:870"; do
        number=${machine%%:*}
        record=yes
        for ((attempt = 1; attempt <= slot_attempts; attempt++)); do
            rm -rf "$work/census-slot"
            cp -r "$work/census-slot-made" "$work/census-slot"
            spin_machine "$number" "${machine#*:}" "$record" "$attempt"
            record=no
            if met_features "$number" "$spins"; then
                break
            fi
        done
        if ((attempt > slot_attempts)); then
            echo "Slot machine $number's auto spins met its features in none of $slot_attempts starts; the last:" >&2
            echo "$spins" >&2
            exit 1
        fi
        record "slot machine $number spinning, for 2 s" "$spinning"
        record "slot machine $number: auto spins" "$auto"
        slot_spins+=("run $run, slot machine $number, start $attempt: $(echo "$spins" | sed 's/^info: //' | paste -sd '|' | sed 's/|/; /g')")
    done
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
    watch_frames "a level's Get ready" 5 moving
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

echo "Focused, ${measure} s after ${settle} s without input, the pointer still and moving in turns, and a match played" \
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
echo "The slot machines' measured auto spins:"
printf '  %s\n' "${slot_spins[@]}"
echo "Pictures in pieces: the changes that a grab of the window as fast as the display allows saw within 4 ms of the" \
    "one before, over 5 s with the pointer moving (the turning wheel's over 2 s, the pointer still)"
# shellcheck disable=SC2059
printf "$row" "changes in pieces" "bound" "median (range)" "of changes seen, grabs a second"
for name in "${pieces_names[@]}"; do
    median=$(echo "${pieces[$name]}" | median)
    changes=$(echo "${pictures[$name]}" | median)
    rate=$(echo "${grabs[$name]}" | median)
    mark=
    if ((median > 0)); then
        mark=OVER
        over=$((over + 1))
    elif ((changes == 0)); then
        # A window that nothing reached shows nothing of how its pictures arrive.
        mark=NONE
        over=$((over + 1))
    elif ((rate < least_grabs)); then
        mark=SLOW
        over=$((over + 1))
    fi
    # shellcheck disable=SC2059
    printf "$row" "$name" 0 "$median ($(echo "${pieces[$name]}" | range))" "$changes, $rate $mark"
done
if ((over > 0)); then
    echo "$over of the figures are over their bounds, or saw no change" >&2
    exit 1
fi
