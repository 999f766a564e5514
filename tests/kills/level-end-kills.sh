#!/usr/bin/env bash
# Kills the game at random moments of a level's ends, again and again on one data folder: its fail, the continue
# bought with gold, and its clear with the bonus phase, the stage clear, the result and the gold box. After each kill
# the next start must find each end stored whole or not at all, as an unkilled run from the same data stores it.
#
#     level-end-kills.sh PLAYTEST WORK_FOLDER KILLS [SEED]
#
# A run plays end-round.journey over and over from the current level, and is killed with SIGKILL in its first round, at
# a random time after one of the ledgers and notes that it prints, within the time that an unkilled round takes to
# print the next; in one kill of three the next start is killed too; then end-settle.journey starts the game again and
# prints what it found stored. An unkilled run of as many rounds from a copy of the data prints the same ledgers, and
# what the kill left must be one of the two between which it fell. Every third kill begins from a player on a level
# with a gold box; the others go on from what the kill before left, so that a level whose clear was not stored is
# played again. A seed gives the same kills after the same marks. A failure names the kill and what differs;
# WORK_FOLDER keeps every run's output, and kills.log says where each kill fell.
set -euo pipefail

playtest=$1
work=$2
kills=$3
RANDOM=${4:-1}
here=$(dirname "$(readlink -f "$0")")
# Levels whose gold box is in the table, from the first that the kills play.
readonly first_box_level=30
readonly box_every=10
# Enough for each continue, however many kills in a row leave the gold of a clear unpaid.
readonly gold=100000
# Enough for a start to read the data folder.
readonly restart_ms=500
# Far more rounds than one run reaches before it is killed.
readonly rounds_in_a_run=20
# The three ledgers of a round: before it, after its fail, after its continue; the next round's first is after its
# clear.
readonly ledgers_a_round=3

rm -rf "$work"
mkdir -p "$work"
data=$work/data
cp "$here/fail-then-clear.sketch" "$work/"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The start and ROUNDS rounds, and, after them, the ledger of the round that would follow.
journey_of() {
    local rounds=$1 round
    cat "$here/end-start.journey"
    for ((round = 0; round < rounds; round++)); do
        cat "$here/end-round.journey"
    done
    cat "$here/end-last.journey"
}
journey_of "$rounds_in_a_run" >"$work/killed.journey"
# Longer than any kill's delay, so that the run never ends by itself.
echo "wait 1000000" >>"$work/killed.journey"

ledgers_in() {
    grep '^{"ledger"' "$1" || true
}

# A ledger's values, a line each: "gold 100", and "level 3 {...}" for the record of a level.
values_of() {
    grep -o '"[a-zA-Z]*":[0-9-]*\|"bestStars":"[0-9]*"\|"[0-9]*":{[^}]*}' <<<"$1" |
        sed -E 's/^"([0-9]+)":/level \1 /; s/^"([a-zA-Z]+)":/\1 /'
}

# The values in which STORED differs from BEFORE or AFTER, as each of the three has it.
differences() {
    local stored=$1 before=$2 after=$3 name
    declare -A in_stored=() in_before=() in_after=()
    while read -r name value; do in_stored[$name]=$value; done < <(values_of "$stored" | sed -E 's/^level ([0-9]+)/level_\1/')
    while read -r name value; do in_before[$name]=$value; done < <(values_of "$before" | sed -E 's/^level ([0-9]+)/level_\1/')
    while read -r name value; do in_after[$name]=$value; done < <(values_of "$after" | sed -E 's/^level ([0-9]+)/level_\1/')
    for name in $(printf '%s\n' "${!in_stored[@]}" "${!in_before[@]}" "${!in_after[@]}" | sort -u); do
        if [[ ${in_stored[$name]:-} != "${in_before[$name]:-}" || ${in_stored[$name]:-} != "${in_after[$name]:-}" ]]; then
            echo "  ${name/_/ }: stored ${in_stored[$name]:-nothing}, before it ${in_before[$name]:-nothing}," \
                "after it ${in_after[$name]:-nothing}"
        fi
    done
}

# Restarts DATA as a returning player on LEVEL, with gold for every continue.
start_on_level() {
    printf 'progress %d\nstore MyGold %d\nrestart\nuntil state World\n' "$1" "$gold" |
        "$playtest" --data-dir "$data" script - >"$work/progress.log" 2>&1 ||
        fail "the start on level $1 failed: $(tail -n 3 "$work/progress.log")"
}

# Runs JOURNEY into LOG in the background; its id is in `pid`.
launch() {
    local log=$1 journey=$2 seed=$3
    "$playtest" --seed "$seed" --data-dir "$data" script "$journey" >"$log" 2>&1 &
    pid=$!
}

# Waits until LOG holds COUNT ledgers and notes, or the program has ended; says which.
await_marks() {
    local log=$1 count=$2
    until (($(grep -c '^{"ledger"\|^{"note"' "$log" || true) >= count)); do
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.005
    done
}

# Kills the program launched last, and sets `status` to its status.
kill_it() {
    # Until it is waited for, a program that has ended keeps its id, so the signal can reach no other process.
    kill -KILL "$pid" 2>/dev/null || true
    status=0
    { wait "$pid" || status=$?; } 2>/dev/null
}

now_ms() {
    date +%s%3N
}

# Sets `marks` to when each ledger and note of one unkilled round from a copy of the data comes, by the clock.
time_round() {
    local copy=$work/calibration-data printed
    rm -rf "$copy"
    cp -r "$data" "$copy"
    "$playtest" --seed 0 --data-dir "$copy" script "$work/calibration.journey" >"$work/calibration.log" 2>&1 &
    pid=$!
    marks=()
    while kill -0 "$pid" 2>/dev/null; do
        printed=$(grep -c '^{"ledger"\|^{"note"' "$work/calibration.log" || true)
        while ((${#marks[@]} < printed)); do
            marks+=("$(now_ms)")
        done
        sleep 0.005
    done
    status=0
    wait "$pid" || status=$?
    ((status == 0)) || fail "the round to time failed: $(tail -n 3 "$work/calibration.log")"
    ((${#marks[@]} >= 2)) || fail "the round to time printed too little: $(tail -n 3 "$work/calibration.log")"
}

# The kills aim at the moments between the ledgers and notes alike, so that the short ones, such as the fail, are hit
# as often as the long ones. The first round of a program is timed, as the kills fall in it, and the second time,
# when what the first made once has been kept.
start_on_level "$first_box_level"
journey_of 1 >"$work/calibration.journey"
time_round
time_round
moments=$((${#marks[@]} - 1))
echo "a round's ledgers and notes, in ms from its first: $(for mark in "${marks[@]}"; do printf ' %d' $((mark - marks[0])); done)" >"$work/kills.log"

declare -A outcomes=()
for ((kill = 1; kill <= kills; kill++)); do
    # Every draw is made here, in this order, so that a seed gives the same kills.
    aim=$((RANDOM % moments))
    delay_ms=$(((RANDOM * 32768 + RANDOM) % (marks[aim + 1] - marks[aim] + 1)))
    kill_restart=$((RANDOM % 3 == 0))
    restart_delay_ms=$((RANDOM % restart_ms))
    if (((kill - 1) % 3 == 0 && kill > 1)); then
        start_on_level $((first_box_level + box_every * ((kill - 1) / 3)))
    fi
    rm -rf "$work/before"
    cp -r "$data" "$work/before"

    run=$work/run-$kill.log
    launch "$run" "$work/killed.journey" "$kill"
    await_marks "$run" $((aim + 1)) || fail "kill $kill: the run ended before its first round: $(tail -n 3 "$run")"
    sleep "$(awk -v ms="$delay_ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
    kill_it
    ((status == 137)) || fail "kill $kill: the run ended by itself with $status: $(tail -n 3 "$run")"
    if ((kill_restart)); then
        launch "$work/restart-$kill.log" "$here/end-settle.journey" "$kill"
        sleep "$(awk -v ms="$restart_delay_ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
        kill_it
        ((status == 137 || status == 0)) ||
            fail "kill $kill: the start after it failed: $(tail -n 3 "$work/restart-$kill.log")"
    fi
    check=$work/check-$kill.log
    "$playtest" --seed "$kill" --data-dir "$data" script "$here/end-settle.journey" >"$check" 2>&1 ||
        fail "kill $kill: the next start failed: $(tail -n 3 "$check")"
    settled=$(ledgers_in "$check" | tail -n 1)
    [[ -n $settled ]] || fail "kill $kill: the next start printed no ledger"

    # The same rounds unkilled, from the same data, as far as the ledger after the kill.
    mapfile -t killed < <(ledgers_in "$run")
    n=${#killed[@]}
    journey_of $(((n + ledgers_a_round - 1) / ledgers_a_round)) >"$work/unkilled-$kill.journey"
    mv "$data" "$work/killed-data"
    cp -r "$work/before" "$data"
    unkilled=$work/unkilled-$kill.log
    "$playtest" --seed "$kill" --data-dir "$data" script "$work/unkilled-$kill.journey" >"$unkilled" 2>&1 ||
        fail "kill $kill: the unkilled run failed: $(tail -n 3 "$unkilled")"
    rm -rf "$data"
    mv "$work/killed-data" "$data"
    mapfile -t whole < <(ledgers_in "$unkilled")
    for ((i = 0; i < n; i++)); do
        [[ ${killed[i]} == "${whole[i]}" ]] ||
            fail "kill $kill: the unkilled run went another way at its ledger $i: ${whole[i]}, and not ${killed[i]}"
    done
    before=${whole[n - 1]}
    after=${whole[n]}

    case $(((n - 1) % ledgers_a_round)) in
    0) moment="the fail" ;;
    1) moment="the continue" ;;
    2)
        # The last note since the last ledger.
        note=$(awk -F'"' '/^{"ledger"/ { note = "" } /^{"note"/ { note = $4 } END { print note }' "$run")
        moment="the clear, ${note:-before the bonus phase}"
        ;;
    esac
    echo "kill $kill: $delay_ms ms after its mark $aim, in round $(((n - 1) / ledgers_a_round + 1)), in $moment" >>"$work/kills.log"
    if [[ $settled == "$after" ]]; then
        outcome="whole"
    elif [[ $settled == "$before" ]]; then
        outcome="none"
    else
        fail "kill $kill, in $moment, left a state that is neither the one before that end nor the one after it:
$(differences "$settled" "$before" "$after")"
    fi
    outcomes["$moment: $outcome"]=$((${outcomes["$moment: $outcome"]:-0} + 1))
done

summary=""
while IFS= read -r key; do
    summary+="; ${outcomes[$key]} in $key"
done < <(printf '%s\n' "${!outcomes[@]}" | sort)
echo "$kills kills passed, 0 failed, each end stored whole or not at all${summary}"
