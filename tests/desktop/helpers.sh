# shellcheck shell=bash
# What the desktop tests share, sourced by each.

# Whether the process has not ended; one that has, and is not yet waited for, still answers a signal.
running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    [[ ${stat##*) } != Z* ]]
}

# Starts a virtual display of a size such as 1280x1024 that no other server has, as Xvfb chooses it, with its id in
# $pids and its log in the test's $work; exports DISPLAY.
start_display() {
    local size=$1
    # shellcheck disable=SC2154
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in {1..100}; do
        [[ -s $work/display ]] && break
        sleep 0.1
    done
    [[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
}

# The first visible window that xdotool's search with these terms finds, waited for up to that many seconds. A search
# that walks past a window as it goes away fails with an error of X, and is made again.
visible_window() {
    local seconds=$1 found tenth
    shift
    for ((tenth = 0; tenth < seconds * 10; tenth++)); do
        found=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1 || true)
        if [[ -n $found ]]; then
            echo "$found"
            return
        fi
        sleep 0.1
    done
    return 1
}

# Ends at once what the test started and is still running, by its id in $pids, the last started first.
kill_started() {
    local pid
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        pid=${pids[i]}
        running "$pid" || continue
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}

# Ends the test with the reason, followed by the test's $hint where it set one.
fail() {
    echo "FAILED: $*" >&2
    [[ -z ${hint:-} ]] || echo "$hint" >&2
    exit 1
}
