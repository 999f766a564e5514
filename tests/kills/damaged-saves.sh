#!/usr/bin/env bash
# Damages copies of a real saved game at random, as a disk or a crash might, and starts the game with each. The
# player must keep at least what the database itself reads of the copy, and the notice must tell the truth.
#
#     damaged-saves.sh PLAYTEST WORK_FOLDER COPIES [SEED]
#
# A copy has one 4 KiB page overwritten, a few bytes changed, or is cut at a random offset, in turn. What the database
# reads of it is what the sqlite3 tool gets out of the copy padded back with zeros to its size, each table from the
# front until a fault and then from the back; a sound file made of those rows is started too, for the state that they
# give. Against that the game's start with the copy must show as much gold, as high a level and the end of the ads if
# that has it, and a notice that says all could be read only when the player has all that was saved. A seed gives the
# same copies. A failure names the copy; WORK_FOLDER keeps each copy and what the game printed.
set -euo pipefail

playtest=$1
work=$2
copies=$3
RANDOM=${4:-1}
here=$(dirname "$(readlink -f "$0")")
readonly page=4096
readonly most_flips=8

command -v sqlite3 >/dev/null || { echo "This needs the sqlite3 tool" >&2; exit 2; }
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# NAME's number or word in the last state that LOG printed.
field() {
    { grep -o "\"$1\":[a-z0-9]*" "$2" || true; } | tail -n 1 | cut -d: -f2
}

random_below() {
    echo $(((RANDOM * 32768 + RANDOM) % $1))
}

# Writes COUNT random bytes at OFFSET of FILE, in place.
overwrite() {
    local file=$1 offset=$2 count=$3 bytes="" i
    for ((i = 0; i < count; i++)); do
        bytes+=$(printf '\\x%02x' $((RANDOM % 255 + 1)))
    done
    printf "$bytes" | dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
}

# The rows of TABLE that the database reads of FILE, as SQL that puts them into a new file.
rows_of() {
    local file=$1 table=$2 order
    for order in ASC DESC; do
        sqlite3 -readonly "$file" "SELECT 'REPLACE INTO $table VALUES (' || quote(key) || ', ' || quote(value) || ');'
            FROM $table WHERE typeof(key) = 'text' ORDER BY rowid $order" 2>/dev/null || true
    done
}

original=$work/original
"$playtest" --data-dir "$original" script "$here/real-save.journey" >"$work/original.log" 2>&1 ||
    fail "the real save could not be made: $(tail -n 3 "$work/original.log")"
"$playtest" --data-dir "$original" script "$here/look.journey" >"$work/original-start.log" 2>&1 ||
    fail "the real save does not start: $(tail -n 3 "$work/original-start.log")"
save=$original/palq.db
size=$(stat -c %s "$save")
gold=$(field gold "$work/original-start.log")
level=$(field currentLevel "$work/original-start.log")
[[ $gold == 3325 && $level == 13 ]] || fail "the real save has $gold gold on level $level"

kept_all=0
told_truly=0
declare -A notices=()
for ((copy = 1; copy <= copies; copy++)); do
    folder=$work/copy-$copy
    mkdir -p "$folder/game" "$folder/reference"
    damaged=$folder/game/palq.db
    cp "$save" "$damaged"
    case $((copy % 3)) in
    0)
        at=$(($(random_below $((size / page))) * page))
        what="page $((at / page + 1)) overwritten"
        overwrite "$damaged" "$at" "$page"
        ;;
    1)
        flips=$((1 + $(random_below $most_flips)))
        what="$flips bytes changed at"
        for ((flip = 0; flip < flips; flip++)); do
            at=$(random_below "$size")
            what+=" $at"
            overwrite "$damaged" "$at" 1
        done
        ;;
    2)
        at=$(random_below "$size")
        what="cut at $at"
        truncate -s "$at" "$damaged"
        ;;
    esac
    echo "copy $copy: $what" >>"$work/copies.log"

    cp "$damaged" "$folder/padded.db"
    truncate -s ">$size" "$folder/padded.db"
    {
        echo "PRAGMA journal_mode = WAL;"
        echo "CREATE TABLE preferences (key TEXT PRIMARY KEY, value BLOB);"
        echo "CREATE TABLE services (key TEXT PRIMARY KEY, value BLOB);"
        echo "BEGIN;"
        rows_of "$folder/padded.db" preferences
        rows_of "$folder/padded.db" services
        echo "COMMIT;"
    } | sqlite3 "$folder/reference/palq.db" >/dev/null

    for kind in game reference; do
        "$playtest" --data-dir "$folder/$kind" script "$here/look.journey" >"$folder/$kind.log" 2>&1 ||
            fail "copy $copy ($what) did not start as the $kind: $(tail -n 3 "$folder/$kind.log")"
    done
    kept_gold=$(field gold "$folder/game.log")
    kept_level=$(field currentLevel "$folder/game.log")
    kept_ad_free=$(field adFree "$folder/game.log")
    read_gold=$(field gold "$folder/reference.log")
    read_level=$(field currentLevel "$folder/reference.log")
    read_ad_free=$(field adFree "$folder/reference.log")
    if ((kept_gold < read_gold || kept_level < read_level)) || [[ $read_ad_free == true && $kept_ad_free != true ]]; then
        fail "copy $copy ($what) kept $kept_gold gold, level $kept_level and ad-free $kept_ad_free, where the" \
            "database reads $read_gold gold, level $read_level and ad-free $read_ad_free"
    fi
    kept_all=$((kept_all + 1))
    if grep -q "all of it could be read" "$folder/game.log" &&
        [[ $kept_gold != "$gold" || $kept_level != "$level" || $kept_ad_free != true ]]; then
        fail "copy $copy ($what) says that all could be read, but has $kept_gold gold on level $kept_level"
    fi
    told_truly=$((told_truly + 1))
    notice=$({ grep -o -E "all of it could be read|could not be read|starts a new one" "$folder/game.log" || echo "no notice"; } |
        head -n 1)
    notices[$notice]=$((${notices[$notice]:-0} + 1))
done
echo "$copies damaged copies passed, 0 failed: $kept_all kept at least what the database reads, $told_truly told truly"
for notice in "${!notices[@]}"; do
    echo "  ${notices[$notice]}: $notice"
done
