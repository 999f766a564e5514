# shellcheck shell=bash
# What the desktop tests share, sourced by each.

# Whether the process has not ended; one that has, and is not yet waited for, still answers a signal.
running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    [[ ${stat##*) } != Z* ]]
}

# Ends the test with the reason, followed by the test's $hint where it set one.
fail() {
    echo "FAILED: $*" >&2
    [[ -z ${hint:-} ]] || echo "$hint" >&2
    exit 1
}
