#!/usr/bin/env bash
# Measures the game in a real window under Xvfb, with a small window manager, side by side with a bare SDL window in
# the same conditions: the time to the first shown frame and the peak memory, a returning player's time to the world
# map with the art cache filled, the memory on the map and in a match, and the processor time used while unfocused and
# while minimised. Each figure is taken RUNS times (3 unless set).
#
#     tools/benchmarks/desktop.sh [BIN]        # BIN holds palq, palq-playtest and palq-empty-window
#
# It needs Xvfb, jwm and xdotool. Timings are taken from the moment a program is started to the moment its log line
# arrives, for both programs alike.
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

# The seconds from $started until a line holding TEXT arrives in NAME's log; it fails after a minute.
seconds_until() {
    local name=$1 text=$2
    for _ in $(seq 6000); do
        local at
        at=$(grep -m1 -F -- "$text" "$work/$name.log" | cut -d' ' -f1 || true)
        if [[ -n $at ]]; then
            awk -v a="$started" -v b="$at" 'BEGIN { printf "%.3f", b - a }'
            return
        fi
        sleep 0.01
    done
    echo "No \"$text\" from $name; its log:" >&2
    cat "$work/$name.log" >&2
    exit 1
}

mebibytes() {
    awk -v key="$2:" '$1 == key { printf "%.0f", $2 / 1024 }' "/proc/$1/status"
}

# The share of one core that the process used over that many seconds, in percent.
core_percent() {
    local pid=$1 seconds=$2 before after
    before=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    sleep "$seconds"
    after=$(awk '{ print $14 + $15 }' "/proc/$pid/stat")
    awk -v a="$before" -v b="$after" -v hz="$(getconf CLK_TCK)" -v s="$seconds" 'BEGIN { printf "%.2f", (b - a) * 100 / hz / s }'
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

# Clicks a point of the game's 720x1280 layout in its letterboxed window.
click_layout() {
    local window=$1 x=$2 y=$3 WIDTH=0 HEIGHT=0 width height
    eval "$(xdotool getwindowgeometry --shell "$window")"
    width=$WIDTH
    height=$HEIGHT
    read -r px py < <(awk -v w="$width" -v h="$height" -v x="$x" -v y="$y" 'BEGIN {
        s = w / 720 < h / 1280 ? w / 720 : h / 1280
        printf "%d %d\n", (w - 720 * s) / 2 + x * s, (h - 1280 * s) / 2 + y * s }')
    xdotool mousemove --window "$window" "$px" "$py" click 1
}

start_display() {
    local number=90
    while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do
        number=$((number + 1))
    done
    Xvfb ":$number" -screen 0 1920x1080x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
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

median() {
    tr ' ' '\n' | sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'
}

report() {
    local what=$1
    shift
    printf '%-44s %s   (median %s)\n' "$what" "$*" "$(echo "$@" | median)"
}

start_display
export XDG_CACHE_HOME=$work/cache
export XDG_DATA_HOME=$work/share

# A returning player at level 12, made by the playtest; one start of the game fills the art cache.
"$bin/palq-playtest" --data-dir "$work/player" script - >/dev/null <<'EOF'
progress 12
no-tutorials
until state World
EOF
launch warmup "$bin/palq" --data-dir "$work/player"
seconds_until warmup "State: World" >/dev/null
stop "$pid"

empty_seconds=() empty_peak=() game_seconds=() game_peak=() map_seconds=() map_rss=() match_rss=()
focused=() unfocused=() minimised=()
for run in $(seq "$runs"); do
    launch empty "$bin/palq-empty-window"
    empty_seconds+=("$(seconds_until empty "Showed the first frame")")
    sleep 1
    empty_peak+=("$(mebibytes "$pid" VmHWM)")
    other=$pid

    rm -rf "$work/fresh"
    launch fresh "$bin/palq" --data-dir "$work/fresh"
    game_seconds+=("$(seconds_until fresh "Showed the first frame")")
    game_peak+=("$(mebibytes "$pid" VmHWM)")
    stop "$pid"

    launch returning "$bin/palq" --data-dir "$work/player"
    map_seconds+=("$(seconds_until returning "State: World")")
    game=$(window_of "$pid")
    sleep 3
    map_rss+=("$(mebibytes "$pid" VmRSS)")
    focused+=("$(core_percent "$pid" 3)")

    xdotool windowactivate --sync "$(window_of "$other")"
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
    sleep 3
    match_rss+=("$(mebibytes "$pid" VmRSS)")
    stop "$pid"
    # The slow frames, each with the state of the game that it came in.
    awk 'BEGIN { state = "start-up" } /State: / { state = $4; sub(/,$/, "", state) } /A frame took/ { printf "  in %s:%s\n", state, substr($0, index($0, "took") + 4) }
         /Painted/ { sub(/^[^ ]+ info: /, ""); summary = $0 } END { print "  " summary }' \
        "$work/returning.log" >"$work/frames-$run.txt"
    stop "$other"
done

echo "Under Xvfb 1920x1080 with jwm; load before: $(cut -d' ' -f1-3 /proc/loadavg)"
report "empty window: first frame, s" "${empty_seconds[@]}"
report "empty window: peak RSS, MiB" "${empty_peak[@]}"
report "game, new player: first frame, s" "${game_seconds[@]}"
report "game, new player: peak RSS at it, MiB" "${game_peak[@]}"
report "game, returning, warm cache: map, s" "${map_seconds[@]}"
report "game on the map: RSS, MiB" "${map_rss[@]}"
report "game in a match: RSS, MiB" "${match_rss[@]}"
report "game on the map, focused: % of a core" "${focused[@]}"
report "game unfocused: % of a core" "${unfocused[@]}"
report "game minimised: % of a core" "${minimised[@]}"
for run in $(seq "$runs"); do
    echo "Frames of the returning player's run $run:"
    cat "$work/frames-$run.txt"
done
