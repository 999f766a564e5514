# shellcheck shell=bash
# The helpers of the window's benchmarks, sourced by desktop.sh and census.sh: a display under Xvfb with a small
# window manager, programs started with their log stamped, the share of a core that a process uses, the window's
# input through xdotool, and medians with ranges. It sets $bin, $runs and $work, and cleans up on exit.

# shellcheck source=scripts/display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/display.sh"

bin=$(realpath "${1:-build/release/bin}")
# shellcheck disable=SC2034 # Read by the scripts that source this one, as $window_size is.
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

# The process of each name that was launched, the last of that name.
declare -A launched=()

# Starts a program with its log stamped into $work/NAME.log, and sets $started and $pid.
launch() {
    local name=$1
    shift
    : >"$work/$name.log"
    started=$EPOCHREALTIME
    PALQ_LOG=info "$@" 2> >(stamp >>"$work/$name.log") >/dev/null &
    pid=$!
    pids+=("$pid")
    launched[$name]=$pid
}

since_start() {
    awk -v a="$started" -v b="$1" 'BEGIN { printf "%.3f", b - a }'
}

# Waits until NAME's log holds more than COUNT lines with TEXT (a pattern of grep -E; the texts waited for hold none of
# its special characters), and ends the benchmark with the log once NAME has ended without them or after
# $display_seconds.
await_log() {
    local name=$1 text=$2 count=$3
    if ! await_line "${launched[$name]}" "$work/$name.log" "$text" "$count"; then
        echo "Its log:" >&2
        cat "$work/$name.log" >&2
        exit 1
    fi
}

# The seconds from $started until the first line holding TEXT arrived in NAME's log, waited for as await_log does.
seconds_until() {
    local name=$1 text=$2
    await_log "$name" "$text" 0
    since_start "$(grep -m1 -F -- "$text" "$work/$name.log" | cut -d' ' -f1)"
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

# The share of one core that the process used from TICKS and STARTED until now, in percent. It fails if the process
# has ended meanwhile: what it used counts only the time it ran, and a process that is gone has no figure at all.
percent_since() {
    local pid=$1 before=$2 from=$3 after
    if ! running "$pid" || ! after=$(ticks "$pid"); then
        echo "The process $pid ended while it was measured" >&2
        return 1
    fi
    awk -v a="$before" -v b="$after" -v hz="$(getconf CLK_TCK)" -v s="$from" -v e="$EPOCHREALTIME" \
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

# Ends a process that this shell started, and forgets it: the system gives a number that has been waited for to the
# next process that it starts, so the cleanup on exit must not signal it.
stop() {
    # shellcheck disable=SC2034 # Set by await_end, kept from the caller's.
    local pid=$1 status index
    kill -TERM "$pid" 2>/dev/null || true
    if ! await_end "$pid"; then
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    fi
    for index in "${!pids[@]}"; do
        if [[ ${pids[index]} == "$pid" ]]; then
            unset "pids[index]"
        fi
    done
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

# A time zone in which it is now that hour of the day, so that what the game shows by the local time (hot time runs
# from noon to midnight) is the same whenever the benchmark runs. A zone of POSIX's form counts hours west of UTC.
zone_at() {
    local hour=$1
    printf 'BENCH%+d\n' $((($(date -u +%-H) - hour + 24) % 24))
}

# The benchmarks' screen, 1920x1080, with its frame buffer in $work/fb for palq-screen-watch, and jwm on it.
start_screen() {
    mkdir -p "$work/fb"
    start_display "$work" 1920x1080 -fbdir "$work/fb" || exit 1
    start_window_manager "$work" || exit 1
}

# The area well inside the game's window, where its pictures are watched for: the window's place on the screen less a
# margin, found from where the pointer lands at its corner.
find_box() {
    local window=$1 X=0 Y=0 WIDTH=0 HEIGHT=0 margin=24
    eval "$(xdotool mousemove --window "$window" 0 0 getmouselocation --shell)"
    local left=$X top=$Y
    eval "$(xdotool getwindowgeometry --shell "$window")"
    box=("$((left + margin))" "$((top + margin))" "$((WIDTH - 2 * margin))" "$((HEIGHT - 2 * margin))")
    # shellcheck disable=SC2034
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

