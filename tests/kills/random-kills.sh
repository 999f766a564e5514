#!/usr/bin/env bash
# Kills the game at random moments of play and of purchases, again and again on one data folder. After each kill the
# next start must succeed, and grant each purchase that the store had charged exactly once.
#
#     random-kills.sh PLAYTEST WORK_FOLDER KILLS [SEED [LONGEST_SECONDS]]
#
# Each round runs buy-and-play.journey over and over and kills it with SIGKILL after up to LONGEST_SECONDS (6); in
# one round of three the next start is killed too; then settle.journey starts the game again and prints what the
# player has. A seed gives the same kills at the same moments. A failure names the round; WORK_FOLDER keeps the data
# folder, every round's output, and in kills.log the moment of each kill.
set -euo pipefail

playtest=$1
work=$2
kills=$3
RANDOM=${4:-1}
longest_ms=$(awk -v s="${5:-6}" 'BEGIN { printf "%d", s * 1000 }')
here=$(dirname "$(readlink -f "$0")")
# What the first pack of the shop pays.
readonly pack=500
# Enough for a start to read the data folder and grant what is pending.
readonly restart_ms=500
# Far more journeys than the quickest build plays in the longest wait (about 15 a second), so that every run is
# killed in play rather than ending by itself.
readonly journeys_a_second=100

rm -rf "$work"
mkdir -p "$work"
data=$work/data
script=$work/buy-and-play.journey
for ((round = 0; round < (longest_ms / 1000 + 1) * journeys_a_second; round++)); do
    cat "$here/buy-and-play.journey"
done >"$script"
cp "$here/short.sketch" "$work/"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

gold_in() {
    { grep -o '"gold":[0-9-]*' "$1" || true; } | tail -n 1 | cut -d: -f2
}

seconds_of() {
    awk -v ms="$1" 'BEGIN { printf "%.3f", ms / 1000 }'
}

# A player who can reach the shop, with no coins yet.
echo "progress 30" | "$playtest" --data-dir "$data" script - >"$work/start.log" 2>&1 || fail "the first start failed"
gold=0
killed=0
granted=0
redelivered=0

# Runs SCRIPT into LOG and kills it with SIGKILL DELAY_MS after its start, unless it has ended by then. Sets `status`
# to 137 for the kill and otherwise to the program's own status, so that a start that fails is still told apart.
run_killed() {
    local log=$1 delay_ms=$2 script=$3 pid
    "$playtest" --seed "$kill" --data-dir "$data" script "$script" >"$log" 2>&1 &
    pid=$!
    sleep "$(seconds_of "$delay_ms")"
    # Until it is waited for, a program that has ended keeps its id, so the signal can reach no other process.
    kill -KILL "$pid" 2>/dev/null || true
    status=0
    # Quietly: the shell would report the kill of its job on its own.
    { wait "$pid" || status=$?; } 2>/dev/null
}

: >"$work/kills.log"
for ((kill = 1; kill <= kills; kill++)); do
    # Every draw is made here, in this shell, so that a seed gives the same rounds.
    delay_ms=$(((RANDOM * 32768 + RANDOM) % longest_ms))
    restart_delay_ms=$((RANDOM % restart_ms))
    kill_restart=$((RANDOM % 3 == 0))
    moments="round $kill: the kill at $delay_ms ms"
    ((kill_restart)) && moments+=", the start after it at $restart_delay_ms ms"
    echo "$moments" >>"$work/kills.log"

    run=$work/run-$kill.log
    run_killed "$run" "$delay_ms" "$script"
    ((status == 137)) || fail "round $kill ended by itself with $status before its kill: $(tail -n 3 "$run")"
    killed=$((killed + 1))
    # One start in three is killed too, early, while it may be granting what the kill left pending.
    if ((kill_restart)); then
        restart=$work/restart-$kill.log
        run_killed "$restart" "$restart_delay_ms" "$here/settle.journey"
        ((status == 137 || status == 0)) || fail "the start after kill $kill failed: $(tail -n 3 "$restart")"
        ((status == 0)) || killed=$((killed + 1))
    fi
    # Each printed state is a purchase whose charge was stored; the one after it may have been too.
    charged=$(grep -c '"purchasesPending":1' "$run" || true)

    check=$work/check-$kill.log
    "$playtest" --seed "$kill" --data-dir "$data" script "$here/settle.journey" >"$check" 2>&1 ||
        fail "the start after kill $kill (at ${delay_ms} ms) failed: $(tail -n 3 "$check")"
    now=$(gold_in "$check")
    [[ -n $now ]] || fail "the start after kill $kill printed no gold"
    low=$((gold + pack * charged))
    high=$((low + pack))
    if ((now < low)); then
        fail "kill $kill (at ${delay_ms} ms) lost a purchase: the gold is $now, and $charged purchases from $gold make $low"
    fi
    if ((now > high || (now - gold) % pack != 0)); then
        fail "kill $kill (at ${delay_ms} ms) granted too much: the gold went from $gold to $now for $charged purchases"
    fi
    granted=$((granted + (now - gold) / pack))
    pending=$(head -n 1 "$check" | grep -o '"purchasesPending":[0-9]*' | cut -d: -f2)
    redelivered=$((redelivered + pending))
    gold=$now
done
echo "$killed kills passed, 0 failed, in $kills rounds: $granted purchases granted once each, $redelivered of them at the" \
    "start after a kill"
