#!/usr/bin/env bash
# The command line as one meets it in a terminal: help and the version name the program as it is called, a mistake is
# told in one line on standard error with the usual status 2, and a start on a computer without a sound device says
# so in one line and nothing more.
#
#     command-line.sh PROGRAM WORK_FOLDER
set -uo pipefail

# shellcheck source=tests/desktop/helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"

program=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
pid=

finish() {
    [[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null || true
}
trap finish EXIT

"$program" --help >"$work/help.out" 2>"$work/help.err" || fail "--help ended with status $?"
grep -q '^Usage: palq ' "$work/help.out" || fail "--help does not name palq: $(head -n 3 "$work/help.out")"
grep -q / "$work/help.out" && fail "--help shows a path: $(grep / "$work/help.out")"
[[ -s $work/help.err ]] && fail "--help wrote to standard error: $(cat "$work/help.err")"

for mistake in --bogus "--seed many" "--preview A" "--slot --editor"; do
    # shellcheck disable=SC2086 # The options are split into words on purpose.
    "$program" $mistake >"$work/mistake.out" 2>"$work/mistake.err"
    status=$?
    [[ $status == 2 ]] || fail "\"palq $mistake\" ended with status $status, not 2"
    [[ -s $work/mistake.out ]] && fail "\"palq $mistake\" wrote to standard output: $(cat "$work/mistake.out")"
    [[ $(wc -l <"$work/mistake.err") == 1 ]] || fail "\"palq $mistake\" did not say one line: $(cat "$work/mistake.err")"
    grep -q '^palq: ' "$work/mistake.err" || fail "\"palq $mistake\" said: $(cat "$work/mistake.err")"
done

# A sound library with no output at all to offer, as on a computer without a sound card.
journal=$work/data/analytics.jsonl
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null XDG_DATA_HOME=$work/xdg \
    "$program" --data-dir "$work/data" >"$work/start.out" 2>"$work/start.err" &
pid=$!
for ((tenth = 0; tenth < 600; tenth++)); do
    grep -q '"play_level_start"' "$journal" 2>/dev/null && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended early: $(tail -n 5 "$work/start.err")"
    sleep 0.1
done
grep -q '"play_level_start"' "$journal" || fail "the game did not offer a level"
kill -TERM "$pid"
wait "$pid"
pid=
[[ $(cat "$work/start.err") == "warning: No sound device was found, so the game will be silent" ]] ||
    fail "a start without sound said more or less than one line about it: $(cat "$work/start.err")"
echo "The command line names palq, refuses mistakes in one line with status 2, and a silent start says so once"
