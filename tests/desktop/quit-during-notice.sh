#!/usr/bin/env bash
# Starts the game in a real window on a virtual display of its own, over a saved game that cannot be read, so that it
# tells the player so as it starts. While that notice is open the desktop asks the game to quit, as it does at log-out,
# and the game must end in order, without waiting for an answer, with the new player stored: the next start reads the
# new saved game, and tells the notice again, since nobody closed it.
#
#     quit-during-notice.sh PALQ WORK_FOLDER
set -euo pipefail

# shellcheck source=tests/desktop/helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"

palq=$1
work=$2
rm -rf "$work"
mkdir -p "$work/data"
journal=$work/data/analytics.jsonl
hint="The game's logs are in $work"
pids=()

trap kill_started EXIT

# Waits until the journal holds more than COUNT lines that match PATTERN, while the game runs.
await_journal() {
    await_line "${pids[-1]}" "$journal" "$1" "$2"
}

# Asks the game to quit, and waits for it to end in order.
quit() {
    kill -TERM "${pids[-1]}"
    await_end "${pids[-1]}" || fail "the game did not end when asked"
    ((status == 0)) || fail "the game ended with $status"
}

start_display "$work" 1280x1024 || fail "no display"

echo "no saved game" >"$work/data/palq.db"
PALQ_LOG=info "$palq" --data-dir "$work/data" --seed 1 >"$work/run-1.log" 2>&1 &
pids+=($!)
await_line "${pids[-1]}" "$work/run-1.log" "Showed the first frame" ||
    fail "the game showed no frame: $(tail -n 3 "$work/run-1.log")"
grep -q "Your saved game was damaged" "$work/run-1.log" || fail "the game did not say that its saved game was damaged"
# The notice stays open, since nobody answers it, and the game loads the new player behind it.
await_journal '"app_first_play","value":"True"' 0 || fail "the game did not load the new player while its notice was open"
quit
grep -q "Painted [0-9]* frames" "$work/run-1.log" || fail "the first run did not end in order"

"$palq" --data-dir "$work/data" --seed 1 >"$work/run-2.log" 2>&1 &
pids+=($!)
await_journal '"app_first_play"' 1 || fail "the second start did not load the player"
grep '"app_first_play"' "$journal" | tail -n 1 | grep -q '"False"' ||
    fail "the second start found no saved game: $(grep '"app_first_play"' "$journal" | tail -n 1)"
[[ -e $work/data/palq-damaged-2.db ]] && fail "the second start found its saved game damaged"
# Nobody closed the notice, so the player has not been told yet.
grep -q "Your saved game was damaged.*palq-damaged-1.db" "$work/run-2.log" ||
    fail "the second start did not tell again the notice that nobody closed"
quit
echo "The game quit in order while its notice was open, and the next start read its saved game and told it again"
