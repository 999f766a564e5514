#!/usr/bin/env bash
# Measures the game in a real window under Xvfb, with a small window manager, side by side with a bare SDL window in
# the same conditions: the time to the first frame on the screen and to the first picture that is more than a plain
# colour, a returning player's time to the world map with the art cache filled, the memory in a match against the bare
# window's peak, and the processor time used focused at rest on the map and in a match, focused in play with a swap
# every half second, unfocused and minimised. Each figure is taken RUNS times (3 unless set), and its median is printed
# with the range.
#
#     tools/benchmarks/desktop.sh [BIN]        # BIN holds palq, palq-playtest, palq-empty-window, palq-screen-watch
#
# It needs Xvfb, jwm and xdotool. Times are taken from the moment a program is started: to its log line, or to the
# moment the screen shows it, which palq-screen-watch reads from the frame buffer that Xvfb keeps in a file.
set -euo pipefail

bin=$(realpath "${1:-build/release/bin}")
runs=${RUNS:-3}
work=$(mktemp -d /tmp/palq-desktop-bench-XXXXXX)
pids=()

cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The log lines of a program, each stamped with the time it arrived.
stamp() {
    while IFS= read -r line; do
        printf '%s %s\n' "$EPOCHREALTIME" "$line"
    done
}

# Starts a program with its log stamped into $work/NAME.log, and sets $started and $pid.
launch() {
    local name=$1
    shift
    : >"$work/$name.log"
    started=$EPOCHREALTIME
    PALQ_LOG=info "$@" 2> >(stamp >>"$work/$name.log") >/dev/null &
    pid=$!
    pids+=("$pid")
}

since_start() {
    awk -v a="$started" -v b="$1" 'BEGIN { printf "%.3f", b - a }'
}

# The seconds from $started until a line holding TEXT arrives in NAME's log; it fails after a minute.
seconds_until() {
    local name=$1 text=$2
    for _ in $(seq 6000); do
        local at
        at=$(grep -m1 -F -- "$text" "$work/$name.log" | cut -d' ' -f1 || true)
        if [[ -n $at ]]; then
            since_start "$at"
            return
        fi
        sleep 0.01
    done
    echo "No \"$text\" from $name; its log:" >&2
    cat "$work/$name.log" >&2
    exit 1
}

# Waits until the window's place on the screen is empty, once what was there before has closed. The pointer is put
# in a corner, since Xvfb draws it into the frame buffer.
await_empty_screen() {
    xdotool mousemove 0 0
    "$bin/palq-screen-watch" plain "$work/fb/Xvfb_screen0" "${box[@]}" >/dev/null
}

# Watches the middle of the window's place on the screen for WHAT (shown or varied) in the background, before a
# program is launched; `seen NAME` then gives the seconds from the launch.
watch_screen() {
    "$bin/palq-screen-watch" "$2" "$work/fb/Xvfb_screen0" "${box[@]}" >"$work/$1.seen" &
    watchers+=($!)
}

seen() {
    since_start "$(cat "$work/$1.seen")"
}

mebibytes() {
    awk -v key="$2:" '$1 == key { printf "%.0f", $2 / 1024 }' "/proc/$1/status"
}

ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# The share of one core that the process used from TICKS and STARTED until now, in percent.
percent_since() {
    local pid=$1 before=$2 from=$3
    awk -v a="$before" -v b="$(ticks "$pid")" -v hz="$(getconf CLK_TCK)" -v s="$from" -v e="$EPOCHREALTIME" \
        'BEGIN { printf "%.2f", (b - a) * 100 / hz / (e - s) }'
}

# The share of one core that the process used over that many seconds, in percent.
core_percent() {
    local pid=$1 seconds=$2 before from
    before=$(ticks "$pid")
    from=$EPOCHREALTIME
    sleep "$seconds"
    percent_since "$pid" "$before" "$from"
}

stop() {
    kill -TERM "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

window_of() {
    for _ in $(seq 500); do
        local id
        id=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -1 || true)
        if [[ -n $id ]]; then
            echo "$id"
            return
        fi
        sleep 0.01
    done
    echo "No window for $1" >&2
    exit 1
}

# A point of the game's 720x1280 layout in its letterboxed window.
to_window() {
    local window=$1 x=$2 y=$3 WIDTH=0 HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$window")"
    awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$x" -v y="$y" 'BEGIN {
        s = w / 720 < h / 1280 ? w / 720 : h / 1280
        printf "%d %d\n", (w - 720 * s) / 2 + x * s, (h - 1280 * s) / 2 + y * s }'
}

click_layout() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$1" $(to_window "$1" "$2" "$3") click 1
}

# Drags from one point of the layout to another, as a player swaps two pieces.
drag_layout() {
    local window=$1
    # shellcheck disable=SC2046
    xdotool mousemove --window "$window" $(to_window "$window" "$2" "$3") mousedown 1 \
        mousemove --window "$window" $(to_window "$window" $((($2 + $4) / 2)) $((($3 + $5) / 2))) \
        mousemove --window "$window" $(to_window "$window" "$4" "$5") mouseup 1
}

# Swaps neighbours in the middle of the board for that many seconds, one swap every half second, and gives the share
# of a core that the process used meanwhile.
play_for() {
    local window=$1 pid=$2 seconds=$3 before from swaps
    local pairs=("289 612 361 612" "434 684 434 756" "217 539 289 539" "506 756 578 756" "361 829 361 900"
        "144 612 217 612" "578 539 578 612" "289 684 361 684" "434 468 506 468" "217 756 217 829")
    before=$(ticks "$pid")
    from=$EPOCHREALTIME
    swaps=$((seconds * 2))
    for ((swap = 0; swap < swaps; swap++)); do
        # shellcheck disable=SC2086
        drag_layout "$window" ${pairs[swap % ${#pairs[@]}]}
        local due
        due=$(awk -v s="$from" -v n="$((swap + 1))" -v now="$EPOCHREALTIME" 'BEGIN { d = s + n * 0.5 - now; print (d > 0 ? d : 0) }')
        sleep "$due"
    done
    percent_since "$pid" "$before" "$from"
}

start_display() {
    local number=90
    while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do
        number=$((number + 1))
    done
    mkdir -p "$work/fb"
    Xvfb ":$number" -screen 0 1920x1080x24 -fbdir "$work/fb" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    export DISPLAY=":$number"
    for _ in $(seq 500); do
        xdotool getdisplaygeometry >/dev/null 2>&1 && break
        sleep 0.01
    done
    HOME=$work jwm >"$work/jwm.log" 2>&1 &
    pids+=($!)
    sleep 0.5
}

# The area well inside the game's window, where its pictures are watched for: the window's place on the screen less a
# margin, found from where the pointer lands at its corner.
find_box() {
    local window=$1 X=0 Y=0 WIDTH=0 HEIGHT=0 margin=24
    eval "$(xdotool mousemove --window "$window" 0 0 getmouselocation --shell)"
    local left=$X top=$Y
    eval "$(xdotool getwindowgeometry --shell "$window")"
    box=("$((left + margin))" "$((top + margin))" "$((WIDTH - 2 * margin))" "$((HEIGHT - 2 * margin))")
    window_size="${WIDTH}x$HEIGHT"
}

median() {
    tr ' ' '\n' | sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'
}

range() {
    tr ' ' '\n' | sort -n | awk 'NR == 1 { low = $1 } { high = $1 } END { printf "%s to %s", low, high }'
}

# A figure of the bare window and of the game side by side: the medians, with the ranges in brackets. A dash stands
# for a figure that only the game has.
report() {
    local what=$1 bare=$2 game=$3
    local bareText="-"
    if [[ -n $bare ]]; then
        bareText="$(echo "$bare" | median) ($(echo "$bare" | range))"
    fi
    printf '%-60s %-24s %s (%s)\n' "$what" "$bareText" "$(echo "$game" | median)" "$(echo "$game" | range)"
}

start_display
export XDG_CACHE_HOME=$work/cache
export XDG_DATA_HOME=$work/share

# A returning player at level 14, which has no tutorial, made by the playtest; one start of the game fills the art
# cache, and shows where its window lies.
"$bin/palq-playtest" --data-dir "$work/player" script - >/dev/null <<'EOF'
progress 14
no-tutorials
until state World
EOF
launch warmup "$bin/palq" --data-dir "$work/player"
seconds_until warmup "State: World" >/dev/null
find_box "$(window_of "$pid")"
stop "$pid"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

empty_shown=() empty_peak=() empty_rest=() empty_play=()
game_shown=() game_content=() map_seconds=() match_rss=()
map_focused=() rest_focused=() play_focused=() unfocused=() minimised=()
for run in $(seq "$runs"); do
    # Each starts on an empty screen.
    rm -rf "$work/fresh"
    await_empty_screen
    watchers=()
    watch_screen fresh shown
    watch_screen content varied
    launch fresh "$bin/palq" --data-dir "$work/fresh"
    wait "${watchers[@]}"
    game_shown+=("$(seen fresh)")
    game_content+=("$(seen content)")
    stop "$pid"

    await_empty_screen
    watchers=()
    watch_screen empty shown
    launch empty "$bin/palq-empty-window"
    wait "${watchers[@]}"
    seconds_until empty "Showed the first frame" >/dev/null
    empty_shown+=("$(seen empty)")
    other=$pid
    bare=$(window_of "$other")
    sleep 1
    empty_peak+=("$(mebibytes "$other" VmHWM)")
    empty_rest+=("$(core_percent "$other" 3)")
    empty_play+=("$(play_for "$bare" "$other" 5)")

    # The game opens over the bare window, which takes the focus from it later.
    launch returning "$bin/palq" --data-dir "$work/player" --seed "$run"
    map_seconds+=("$(seconds_until returning "State: World")")
    game=$(window_of "$pid")
    # Long enough for the map to settle, and for the game to take the player for gone.
    sleep 6
    map_focused+=("$(core_percent "$pid" 5)")

    xdotool windowactivate --sync "$bare"
    sleep 1
    unfocused+=("$(core_percent "$pid" 5)")
    xdotool windowactivate --sync "$game"
    xdotool windowminimize --sync "$game"
    sleep 1
    minimised+=("$(core_percent "$pid" 5)")
    xdotool windowactivate --sync "$game"
    sleep 1

    # Popups that open for the first time in this run: the options, the shop and the lucky wheel, each closed by
    # Escape. Then the quick start button, and the preparation's Play.
    for button in "668 130" "654 254" "60 370"; do
        # shellcheck disable=SC2086
        click_layout "$game" $button
        sleep 1.5
        xdotool key --window "$game" Escape
        sleep 1
    done
    click_layout "$game" 556 1196
    sleep 2
    click_layout "$game" 360 968
    seconds_until returning "State: WorldMatch" >/dev/null
    xdotool mousemove 0 0
    # The goals come and go, and the board comes to rest.
    sleep 8
    rest_focused+=("$(core_percent "$pid" 5)")
    play_focused+=("$(play_for "$game" "$pid" 10)")
    sleep 2
    match_rss+=("$(mebibytes "$pid" VmRSS)")
    stop "$pid"
    # The slow frames, each with the state of the game that it came in.
    awk 'BEGIN { state = "start-up" } /State: / { state = $4; sub(/,$/, "", state) } /A frame took/ { printf "  in %s:%s\n", state, substr($0, index($0, "took") + 4) }
         /Painted/ { sub(/^[^ ]+ info: /, ""); summary = $0 } END { print "  " summary }' \
        "$work/returning.log" >"$work/frames-$run.txt"
    stop "$other"
done

echo "Under Xvfb 1920x1080 with jwm, the game's window $window_size; load before: $load_before, after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-60s %-24s %s\n' "" "bare window" "game"
report "first frame on the screen, s" "${empty_shown[*]}" "${game_shown[*]}"
report "first picture with content on the screen, s" "" "${game_content[*]}"
report "returning, warm cache: map, s" "" "${map_seconds[*]}"
report "memory: peak of the bare window, the game in a match, MiB" "${empty_peak[*]}" "${match_rss[*]}"
report "focused, on the map: % of a core" "${empty_rest[*]}" "${map_focused[*]}"
report "focused, board at rest: % of a core" "${empty_rest[*]}" "${rest_focused[*]}"
report "focused, a swap every half second: % of a core" "${empty_play[*]}" "${play_focused[*]}"
report "unfocused: % of a core" "" "${unfocused[*]}"
report "minimised: % of a core" "" "${minimised[*]}"
shown=$(echo "${empty_shown[*]}" | median)
awk -v shown="$shown" -v first="$(echo "${game_shown[*]}" | median)" -v content="$(echo "${game_content[*]}" | median)" \
    -v bare="$(echo "${empty_peak[*]}" | median)" -v inMatch="$(echo "${match_rss[*]}" | median)" 'BEGIN {
        printf "the game'"'"'s first frame and first picture with content on the screen: %.1f and %.1f times the bare window'"'"'s first frame\n", first / shown, content / shown
        printf "the game in a match: %d MiB more than the bare window\n", inMatch - bare }'
for run in $(seq "$runs"); do
    echo "Frames of the returning player's run $run:"
    cat "$work/frames-$run.txt"
done
