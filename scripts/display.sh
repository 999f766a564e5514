# shellcheck shell=bash
# A virtual display with a small window manager, and the game's layout in a window on it: what the desktop tests and
# the window's benchmarks share. Each waits for the program's own sign that it is ready, never for a time. What is
# started is added to the caller's $pids; a function that fails says why on standard error and returns 1.

# How long any one sign that a test or a benchmark waits for may take on a busy machine before the run counts as broken:
# a server or a window manager coming up, a window appearing, a game starting or answering. It is many times what the
# slowest of them takes on a machine whose cores are all busy, so that only a program that hangs runs out of it.
display_seconds=300
# Between two looks at a window manager that is still starting.
display_look=0.05

# Whether the process has not ended; one that has, and is not yet waited for, still answers a signal.
running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    [[ ${stat##*) } != Z* ]]
}

# Waits until COMMAND succeeds, trying it again every $display_look, while the process PID runs. Fails, saying that
# WHAT never came, once the process has ended without it or $display_seconds have passed.
await_sign() {
    local pid=$1 what=$2 until=$((SECONDS + display_seconds))
    shift 2
    until "$@"; do
        if ! running "$pid"; then
            # What it did just before it ended counts too.
            "$@" && return 0
            echo "The program ended before $what" >&2
            return 1
        fi
        if ((SECONDS >= until)); then
            echo "There was no sign of $what within $display_seconds s" >&2
            return 1
        fi
        sleep "$display_look"
    done
}

# How many lines of FILE match the extended PATTERN; 0 while there is no such file.
lines_matching() {
    local count
    count=$(grep -csE -- "$2" "$1") || true
    echo "${count:-0}"
}

# Whether FILE holds more than COUNT lines that match PATTERN.
holds_more_lines() {
    (($(lines_matching "$1" "$2") > $3))
}

# Waits until FILE holds more than COUNT (0) lines that match PATTERN, written by the process PID while it runs.
await_line() {
    local pid=$1 file=$2 pattern=$3 count=${4:-0}
    await_sign "$pid" "\"$pattern\" in $file" holds_more_lines "$file" "$pattern" "$count"
}

# Waits until the process PID, a child of this shell, has ended, as it was asked to, and sets `status` to its status.
await_end() {
    local pid=$1 until=$((SECONDS + display_seconds))
    while running "$pid"; do
        if ((SECONDS >= until)); then
            echo "The program $pid did not end within $display_seconds s" >&2
            return 1
        fi
        sleep "$display_look"
    done
    # shellcheck disable=SC2034 # The caller reads it.
    status=0
    # shellcheck disable=SC2034
    wait "$pid" || status=$?
}

# Starts Xvfb with a screen of SIZE (such as 1280x1024) and any further options of its own, on a display number that
# it chooses among those that no other server holds, and exports DISPLAY once the server answers. Its log is
# FOLDER/xvfb.log.
start_display() {
    local folder=$1 size=$2 number=
    shift 2
    # The server writes its number into the pipe once it takes connections, and the pipe closes if it ends first. It
    # must not start over when its last client leaves, as it does by default: the first to leave is the question
    # whether it answers, and a program that connects while it starts over is refused.
    local ready=$folder/display-ready
    rm -f "$ready"
    mkfifo "$ready"
    Xvfb -displayfd 3 -noreset -screen 0 "${size}x24" -nolisten tcp "$@" 3>"$ready" >"$folder/xvfb.log" 2>&1 &
    pids+=($!)
    read -r -t "$display_seconds" number <"$ready" || true
    rm -f "$ready"
    if [[ ! $number =~ ^[0-9]+$ ]]; then
        echo "Xvfb did not start: $(cat "$folder/xvfb.log")" >&2
        return 1
    fi
    DISPLAY=:$number
    export DISPLAY
    xdpyinfo >/dev/null 2>&1 || {
        echo "The display $DISPLAY that Xvfb chose does not answer: $(cat "$folder/xvfb.log")" >&2
        return 1
    }
}

# The window that the root window names as the window manager's check, if that window names itself too and the root
# window lists the active window among what the manager supports: the sign that a window manager of the current
# standard is running and has set up what the tests ask of it, which activate windows.
window_manager_check() {
    # shellcheck disable=SC2016 # The format is xprop's own, not the shell's.
    local format=(-notype -f _NET_SUPPORTING_WM_CHECK 32x ' $0\n' _NET_SUPPORTING_WM_CHECK) root own supported
    root=$(xprop -root "${format[@]}" 2>/dev/null) || return 1
    root=${root##* }
    [[ $root == 0x* ]] || return 1
    own=$(xprop -id "$root" "${format[@]}" 2>/dev/null) || return 1
    [[ ${own##* } == "$root" ]] || return 1
    supported=$(xprop -root -notype _NET_SUPPORTED 2>/dev/null) || return 1
    [[ $supported =~ [\ =,]_NET_ACTIVE_WINDOW(,|$) ]] && echo "$root"
}

# Starts jwm on the display, with FOLDER as its home and its log in FOLDER/jwm.log, and waits until it manages it.
start_window_manager() {
    local folder=$1 pid until=$((SECONDS + display_seconds))
    HOME=$folder jwm >"$folder/jwm.log" 2>&1 &
    pid=$!
    pids+=("$pid")
    while ((SECONDS < until)); do
        window_manager_check >/dev/null && return 0
        running "$pid" || break
        sleep "$display_look"
    done
    echo "jwm did not take charge of $DISPLAY: $(cat "$folder/jwm.log")" >&2
    return 1
}

# The first visible window that xdotool's search with these terms finds, waited for up to that many seconds. A search
# that walks past a window as it goes away fails with an error of X, and is made again.
visible_window() {
    local seconds=$1 found until
    shift
    until=$((SECONDS + seconds))
    while ((SECONDS < until)); do
        found=$(xdotool search --onlyvisible "$@" 2>/dev/null | head -n 1 || true)
        if [[ -n $found ]]; then
            echo "$found"
            return
        fi
        sleep "$display_look"
    done
    echo "No window was found by $* within $seconds s" >&2
    return 1
}

# The size of the layout that points are given in, which the game letterboxes into its window: the game's own, or
# 1280 720 in the slot machines and the editor.
layout=(720 1280)

# A point of the layout in the window, in the window's pixels.
to_window() {
    local window=$1 x=$2 y=$3 WIDTH=0 HEIGHT=0
    eval "$(xdotool getwindowgeometry --shell "$window" | grep -E '^(WIDTH|HEIGHT)=')"
    awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$x" -v y="$y" -v lw="${layout[0]}" -v lh="${layout[1]}" 'BEGIN {
        s = w / lw < h / lh ? w / lw : h / lh
        printf "%d %d\n", (w - lw * s) / 2 + x * s, (h - lh * s) / 2 + y * s }'
}

# Clicks a point of the layout in the window.
click_layout() {
    # shellcheck disable=SC2046
    xdotool mousemove --window "$1" $(to_window "$1" "$2" "$3") click 1
}
