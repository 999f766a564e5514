#!/usr/bin/env bash
# Ends the game at random moments of lucky-wheel spins, again and again on one data folder, by SIGKILL or by SIGTERM.
# A run makes a free spin and then one for gold, over and over; after it ends, the next start must leave the player
# either the stake of the spin that was under way, or its prize, exactly once.
#
#     wheel-kills.sh PLAYTEST WORK_FOLDER KILLS [SEED [LONGEST_SECONDS]]
#
# Each round runs wheel-round.journey over and over and ends it after up to LONGEST_SECONDS (2); in one round of three
# the next start is ended early too; then wheel-settle.journey starts the game again and prints what the player has and
# whether the free spin is on offer. A failure names the round; WORK_FOLDER keeps the data folder and every round's
# output.
set -euo pipefail

playtest=$1
work=$2
kills=$3
RANDOM=${4:-1}
longest_ms=$(awk -v s="${5:-2}" 'BEGIN { printf "%d", s * 1000 }')
here=$(dirname "$(readlink -f "$0")")
tables=$here/../../assets/Table
# Enough for a start to read the data folder and pay what a spin left owed.
readonly restart_ms=800
readonly rounds_in_a_run=30

rm -rf "$work"
mkdir -p "$work"
data=$work/data
script=$work/wheel-rounds.journey
for ((round = 0; round < rounds_in_a_run; round++)); do
    cat "$here/wheel-round.journey"
done >"$script"
# Far longer than any delay of a kill.
echo "wait 1000000" >>"$script"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# What the player has, as "gold hammers bombs rainbows move-pluses line-candies bomb-drops", from a state's line.
holdings() {
    local gold power boost
    gold=$(grep -o '"gold":[0-9-]*' <<<"$1" | head -n 1 | cut -d: -f2)
    power=$(grep -o '"powerItems":\[[0-9,-]*\]' <<<"$1" | grep -o '[0-9,-]*\]' | tr -d ']' | tr , ' ')
    boost=$(grep -o '"boosters":\[[0-9,-]*\]' <<<"$1" | grep -o '[0-9,-]*\]' | tr -d ']' | tr , ' ')
    [[ -n $gold && -n $power && -n $boost ]] || return 1
    echo "$gold $power $boost"
}

# A plus or minus B, item by item.
combined() {
    paste -d ' ' <(tr ' ' '\n' <<<"$1") <(tr ' ' '\n' <<<"$3") |
        awk -v sign="$2" '{ printf "%s%d", (NR > 1 ? " " : ""), $1 + sign * $2 }'
    echo
}
plus() { combined "$1" 1 "$2"; }
minus() { combined "$1" -1 "$2"; }

# What each sector pays, as holdings, from the table that the wheel is filled from.
prizes=()
while IFS= read -r prize; do
    prizes+=("$prize")
done < <(awk -F'|' '$1 == 1 {
    n[0] = $4 + 0
    for (i = 1; i <= 6; i++) n[i] = 0
    if ($4 + 0 < 1) {
        split("Hammer Bomb Rainbow", power, " ")
        split("MovePlus LineCandy BombDrop", boost, " ")
        for (i = 1; i <= 3; i++) {
            if ($5 == power[i] && $6 + 0 >= 1) n[i] = 1
            if ($7 == boost[i] && $8 + 0 >= 1) n[i + 3] = 1
        }
    }
    print n[0], n[1], n[2], n[3], n[4], n[5], n[6]
}' "$tables/lucky_wheel_rewards.txt")
cost=$(awk -F'|' '$1 == 1 && $2 == "gold" { print $3 + 0; exit }' "$tables/lucky_wheel_costs.txt")
if ((${#prizes[@]} == 0)) || [[ -z $cost ]]; then
    fail "the wheel's tables cannot be read in $tables"
fi
readonly stake="$cost 0 0 0 0 0 0"
readonly nothing="0 0 0 0 0 0 0"

is_prize() {
    local prize
    for prize in "${prizes[@]}"; do
        [[ $1 == "$prize" ]] && return 0
    done
    return 1
}

# Runs JOURNEY into LOG and ends it with SIGNAL after DELAY_MS, unless it ends first; prints its status.
run_ended() {
    local log=$1 delay_ms=$2 signal=$3 journey=$4 seed=$5 pid status=0
    "$playtest" --seed "$seed" --data-dir "$data" script "$journey" >"$log" 2>&1 &
    pid=$!
    sleep "$(awk -v ms="$delay_ms" 'BEGIN { printf "%.3f", ms / 1000 }')"
    kill "-$signal" "$pid" 2>/dev/null || true
    wait "$pid" || status=$?
    echo "$status"
}

# A player who can reach the wheel, with gold for every spin of the test.
printf 'progress 5\nstore MyGold 1000000\nrestart\n' |
    "$playtest" --data-dir "$data" script - >"$work/start.log" 2>&1 || fail "the first start failed: $(tail -n 3 "$work/start.log")"
"$playtest" --data-dir "$data" script "$here/wheel-settle.journey" >"$work/settle-0.log" 2>&1 ||
    fail "the first look at the wheel failed: $(tail -n 3 "$work/settle-0.log")"
before=$(holdings "$(tail -n 1 "$work/settle-0.log")") || fail "the first look printed no state"

declare -A outcomes=()
for ((kill = 1; kill <= kills; kill++)); do
    # Everything random is drawn here, in this order, so that a seed always makes the same test.
    delay_ms=$(((RANDOM * 32768 + RANDOM) % longest_ms))
    signal=$((RANDOM % 2 == 0 ? 9 : 15))
    end_restart=$((RANDOM % 3 == 0))
    restart_delay_ms=$((RANDOM % restart_ms))
    restart_signal=$((RANDOM % 2 == 0 ? 9 : 15))
    round="round $kill (signal $signal at $delay_ms ms)"

    run=$work/run-$kill.log
    status=$(run_ended "$run" "$delay_ms" "$signal" "$script" "$kill")
    ((status == 128 + signal)) || fail "$round ended with $status: $(tail -n 3 "$run")"
    # Once it has begun its script, the game ends in order when it is asked to.
    if ((signal == 15)) && grep -q '^{"state"' "$run"; then
        grep -q "^Ended in order by signal 15" "$run" || fail "$round did not end in order: $(tail -n 3 "$run")"
    fi
    if ((end_restart)); then
        restart=$work/restart-$kill.log
        status=$(run_ended "$restart" "$restart_delay_ms" "$restart_signal" "$here/wheel-settle.journey" "$kill")
        ((status == 128 + restart_signal || status == 0)) ||
            fail "the start after $round ended with $status: $(tail -n 3 "$restart")"
    fi

    check=$work/settle-$kill.log
    "$playtest" --seed "$kill" --data-dir "$data" script "$here/wheel-settle.journey" >"$check" 2>&1 ||
        fail "the start after $round failed: $(tail -n 3 "$check")"
    last=$(tail -n 1 "$check")
    after=$(holdings "$last") || fail "the start after $round printed no state"
    free=$(grep -q '"buttons":\[[^]]*"SpinFree"' <<<"$last" && echo yes || echo no)

    # The states that the run printed, three a round: before its free spin, with that one's prize, and with the gold
    # spin's. Each step between them is checked, and the step that the end of the run may have cut short.
    mapfile -t printed < <(grep '^{"state"' "$run" || true)
    last=$before
    for ((i = 0; i < ${#printed[@]}; i++)); do
        shown=$(holdings "${printed[i]}") || fail "$round printed a state without the player's holdings"
        step=$(minus "$shown" "$last")
        case $((i % 3)) in
        0) [[ $step == "$nothing" ]] || fail "$round began a round from $shown, and not from $last" ;;
        1) is_prize "$step" || fail "$round showed $step as the free spin's prize" ;;
        2) is_prize "$(plus "$step" "$stake")" || fail "$round showed $step for the gold spin" ;;
        esac
        last=$shown
    done
    gained=$(minus "$after" "$last")
    case $(((${#printed[@]} + 2) % 3)) in
    2)
        # Before a free spin, which a new round may have put on offer again.
        [[ $gained == "$nothing" ]] || fail "$round changed what the player has between spins: $last to $after"
        outcome="between spins"
        ;;
    0)
        if [[ $gained == "$nothing" && $free == yes ]]; then
            outcome="free spin kept"
        elif is_prize "$gained" && [[ $free == no ]]; then
            outcome="free spin's prize"
        else
            fail "$round left $gained from the free spin, with the free spin on offer: $free"
        fi
        ;;
    1)
        [[ $free == no ]] || fail "$round gave the free spin back after its prize"
        if [[ $gained == "$nothing" ]]; then
            outcome="gold spin kept"
        elif is_prize "$(plus "$gained" "$stake")"; then
            outcome="gold spin's prize"
        else
            fail "$round left $gained from the gold spin, which costs $cost gold"
        fi
        ;;
    esac
    outcomes[$outcome]=$((${outcomes[$outcome]:-0} + 1))
    before=$after
done

summary=""
for outcome in "between spins" "free spin kept" "free spin's prize" "gold spin kept" "gold spin's prize"; do
    summary+=" ${outcomes[$outcome]:-0} $outcome,"
done
echo "$kills rounds passed, each leaving the stake or the prize once:${summary%,}"
