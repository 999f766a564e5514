# shellcheck shell=bash
# What the desktop tests share, sourced by each.

# shellcheck source=scripts/display.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/display.sh"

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
