#!/usr/bin/env bash
# Damages copies of two real saved games, as a disk, a crash or a stray file might, and starts the game with each.
# Row by row, the start must keep every row that an intact page of the copy holds, make up none, tell the truth in its
# notice and pay no purchase twice; and it must set the damaged files aside as they were found.
#
#     damaged-saves.sh PLAYTEST WORK_FOLDER COPIES [SEED]
#
# Each save is damaged in each of these ways on purpose: two of its pages swapped, its list of tables cut short, the
# first page of a table swapped with one of its pages of rows, a pointer to a cell set past its page, a fixed field of
# the header changed, a chain of overflow pages led astray, the file emptied, another save's journal put beside it, an
# old journal of the other kind beside a damaged file, and a header that claims many more pages than there are. Then
# COPIES more of each save have one page overwritten, a few bytes changed, or are cut at a random offset, in turn.
#
# A row that the start keeps must be as saved, or as the sqlite3 tool reads it of the copy (padded back with zeros to
# its size), either as it is or under the save's own first page: a byte changed inside a value is no fault that the
# database sees. The keys that the game writes at every start are left out of the comparison. A seed gives the same
# copies. A failure names the copy; WORK_FOLDER keeps each copy, what the game printed and the rows compared.
set -euo pipefail

playtest=$1
work=$2
copies=$3
RANDOM=${4:-1}
here=$(dirname "$(readlink -f "$0")")
readonly page=4096
readonly most_flips=8
readonly claimed_more=100000
readonly damaged_key=storage/preferences-damaged
readonly notice_prefix=storage/notices/
# Pages swapped among the first ones, and the pages of rows damaged one by one, at most.
readonly most_swapped=8
readonly most_leaves=6

export LC_ALL=C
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

# Writes VALUE as a big-endian number of WIDTH bytes at OFFSET of FILE.
put_number() {
    local file=$1 offset=$2 value=$3 width=$4 bytes="" i
    for ((i = width - 1; i >= 0; i--)); do
        bytes+=$(printf '\\x%02x' $(((value >> (8 * i)) & 255)))
    done
    printf "$bytes" | dd of="$file" bs=1 seek="$offset" conv=notrunc status=none
}

# The big-endian number of WIDTH bytes at OFFSET of FILE.
number_at() {
    od -An -tu1 -j "$2" -N "$3" "$1" | awk '{ for (i = 1; i <= NF; i++) v = v * 256 + $i } END { print v + 0 }'
}

# Puts page FROM of SOURCE in place of page TO of FILE.
put_page() {
    dd if="$2" of="$1" bs=$page skip=$(($3 - 1)) seek=$(($4 - 1)) count=1 conv=notrunc status=none
}

# Every row of FILE that the sqlite3 tool reads, each table from the front until a fault and then from the back, and
# with a second argument each row by its id up to that, past the faults; as lines of table, key and the value in hex.
rows_of() {
    local file=$1 most=${2:-0} table order
    for table in preferences services; do
        for order in ASC DESC; do
            sqlite3 -readonly "$file" "SELECT '$table', key, hex(value) FROM $table WHERE typeof(key) = 'text'
                ORDER BY rowid $order" 2>/dev/null || true
        done
        if ((most > 0)); then
            seq 1 "$most" | sed "s/.*/SELECT '$table', key, hex(value) FROM $table WHERE typeof(key) = 'text' AND rowid = &;/" |
                sqlite3 -readonly "$file" 2>/dev/null || true
        fi
    done | sort -u
}

# The pages that hold each row of FILE: its page of rows and the pages that its value runs on over, as lines of table,
# key, page and the row's cell on its page of rows.
layout_of() {
    local file=$1 table
    for table in preferences services; do
        sqlite3 -readonly "$file" "
            WITH leaves AS (SELECT pageno, path, ncell, sum(ncell) OVER (ORDER BY path) AS upto
                            FROM dbstat WHERE name = '$table' AND pagetype = 'leaf'),
                 numbered AS (SELECT key, row_number() OVER (ORDER BY rowid) AS n FROM $table),
                 placed AS (SELECT numbered.key, leaves.pageno, leaves.path, n - (upto - ncell) - 1 AS cell
                            FROM numbered JOIN leaves ON n > upto - ncell AND n <= upto)
            SELECT '$table', key, pageno, cell FROM placed
            UNION ALL
            SELECT '$table', placed.key, overflow.pageno, '' FROM placed JOIN dbstat AS overflow
                ON overflow.name = '$table' AND overflow.pagetype = 'overflow'
                AND overflow.path LIKE placed.path || printf('%03x', placed.cell) || '+%'"
    done
}

# The rows of FILE whose key its table and its index give differently, where both could be the game's key of that
# table: printable, with a slash in the key of a service and none in a preference's. The bytes do not tell which copy
# was hit, and so whether the row was lost; as lines of table, row id, the table's key and the index's.
disputed_keys() {
    local file=$1 table form
    for table in preferences services; do
        [[ $table == services ]] && form="> 0" || form="= 0"
        sqlite3 -readonly "$file" "
            WITH tree AS (SELECT rowid AS id, key FROM $table NOT INDEXED WHERE typeof(key) = 'text'),
                 listed AS (SELECT rowid AS id, key FROM $table INDEXED BY sqlite_autoindex_${table}_1
                            WHERE key >= '' AND typeof(key) = 'text')
            SELECT '$table', id, tree.key, listed.key FROM tree JOIN listed USING (id)
            WHERE tree.key <> listed.key AND listed.key NOT IN (SELECT key FROM tree)
                AND tree.key NOT GLOB '*[^ -~]*' AND listed.key NOT GLOB '*[^ -~]*'
                AND instr(tree.key, '/') $form AND instr(listed.key, '/') $form" 2>/dev/null || true
    done
}

# Makes a save with JOURNEY in FOLDER, and what the comparison needs of it there.
make_save() {
    local name=$1 journey=$2 folder=$work/$1
    "$playtest" --data-dir "$folder/data" script "$journey" >"$folder.log" 2>&1 ||
        fail "the $name save could not be made: $(tail -n 3 "$folder.log")"
    cp "$folder/data/palq.db" "$folder/save.db"
    rows_of "$folder/save.db" >"$folder/rows"
    # The highest id of a row, and some beyond, for reading a copy row by row.
    sqlite3 -readonly "$folder/save.db" \
        "SELECT max((SELECT max(rowid) FROM preferences), (SELECT max(rowid) FROM services)) + 64" >"$folder/most"
    layout_of "$folder/save.db" >"$folder/layout"
    # What a start writes of its own, whatever it finds; what it writes when it grants again what the store owns, as
    # after a damaged save; and what it writes anew where it finds nothing, as a new device id.
    local start
    for start in steady restored fresh; do
        mkdir -p "$folder/$start"
        if [[ $start != fresh ]]; then
            cp "$folder/save.db" "$folder/$start/palq.db"
        fi
        if [[ $start == restored ]]; then
            sqlite3 "$folder/$start/palq.db" "INSERT INTO services VALUES ('$damaged_key', '1')"
        fi
        "$playtest" --data-dir "$folder/$start" script "$here/look.journey" >"$folder/$start.log" 2>&1 ||
            fail "the $name save does not start: $(tail -n 3 "$folder/$start.log")"
        if [[ $start == fresh ]]; then
            rows_of "$folder/$start/palq.db" | cut -f1,2 -d'|' >>"$folder/volatile"
        else
            rows_of "$folder/$start/palq.db" | comm -3 "$folder/rows" - | tr -d '\t' | cut -f1,2 -d'|' \
                >>"$folder/volatile"
        fi
    done
    echo "services|$damaged_key" >>"$folder/volatile"
    sort -u -o "$folder/volatile" "$folder/volatile"
    field gold "$folder/steady.log" >"$folder/gold"
}

# The rows of FILE but for the keys that a start writes, from the rows of SAVE's folder, and the notices that a damaged
# save leaves in the new one until the player has seen them.
steady_rows() {
    awk -F'|' -v OFS='|' -v notices="$notice_prefix" 'NR == FNR { volatile[$1 FS $2] = 1; next }
        !(($1 FS $2) in volatile) && !($1 == "services" && index($2, notices) == 1)' "$1/volatile" "$2"
}

declare -A kind_copies=() kind_lost=() kind_made_up=() kind_untrue=() kind_undecided=() kind_paid_twice=()
failures=()
undecided_copies=()

# Starts the game with the damaged copy in FOLDER of SAVE's folder, and compares what it kept. The damage spoiled the
# pages listed in FOLDER/spoiled and the rows listed in FOLDER/taken.
check_copy() {
    local save=$1 folder=$2 kind=$3 what=$4 original_size suffix
    original_size=$(stat -c %s "$save/save.db")
    cp -a "$folder/game" "$folder/found"
    cp "$folder/game/palq.db" "$folder/padded.db" 2>/dev/null || : >"$folder/padded.db"
    truncate -s ">$original_size" "$folder/padded.db"
    cp "$folder/padded.db" "$folder/listed.db"
    put_page "$folder/listed.db" "$save/save.db" 1 1
    local most
    most=$(cat "$save/most")
    cat <(rows_of "$folder/padded.db" "$most") <(rows_of "$folder/listed.db" "$most") | sort -u >"$folder/read"

    # The start's first frame, before the game has written anything of its own where rows are missing, and then a
    # start that shows what the player has.
    "$playtest" --data-dir "$folder/game" script "$work/first-frame.journey" >"$folder/first.log" 2>&1 ||
        fail "$what did not start: $(tail -n 3 "$folder/first.log")"
    rows_of "$folder/game/palq.db" >"$folder/kept-all"
    "$playtest" --data-dir "$folder/game" script "$here/look.journey" >"$folder/game.log" 2>&1 ||
        fail "$what did not start again: $(tail -n 3 "$folder/game.log")"
    # A file that the database finds sound, where only bytes inside values changed, is no damage that it can see.
    if grep -q "Your saved game was damaged" "$folder/first.log"; then
        for suffix in "" -wal -journal; do
            if [[ -e $folder/found/palq.db$suffix ]] && ! cmp -s "$folder/found/palq.db$suffix" \
                "$folder/game/palq-damaged-1.db$suffix"; then
                fail "$what: the damaged palq.db$suffix was not set aside as it was found"
            fi
        done
    fi

    steady_rows "$save" "$save/rows" >"$folder/saved"
    steady_rows "$save" "$folder/kept-all" >"$folder/kept"
    # Rows on intact pages, by table and key.
    awk -F'|' -v OFS='|' 'FILENAME ~ /spoiled$/ { spoiled[$1] = 1; next }
        FILENAME ~ /taken$/ { taken[$0] = 1; next }
        { key = $1 FS $2; if ($3 in spoiled || key in taken) hit[key] = 1; else seen[key] = 1 }
        END { for (key in seen) if (!(key in hit)) print key }' \
        "$folder/spoiled" "$folder/taken" "$save/layout" | sort >"$folder/intact"
    local lost made_up untrue=0 undecided=0 paid_twice=0 notice
    lost=$(awk -F'|' 'FILENAME ~ /intact$/ { intact[$0] = 1; next } FILENAME ~ /kept$/ { kept[$0] = 1; next }
        (($1 FS $2) in intact) && !($0 in kept) { print }' "$folder/intact" "$folder/kept" "$folder/saved" |
        tee "$folder/lost" | wc -l)
    made_up=$(sort -u "$folder/saved" "$folder/read" | comm -23 "$folder/kept" - | tee "$folder/made-up" | wc -l)
    notice=$({ grep -o -E "all of it could be read|could not be read|starts a new one" "$folder/first.log" ||
        echo "no notice"; } | head -n 1)
    case $notice in
    "all of it could be read")
        # Every saved key is there, as saved or as the database reads it of the copy, and no other.
        if ! diff -q <(cut -f1,2 -d'|' "$folder/saved" | sort -u) <(cut -f1,2 -d'|' "$folder/kept" | sort -u) \
            >/dev/null || [[ $made_up != 0 ]]; then
            untrue=1
        fi
        ;;
    "starts a new one")
        [[ -s $folder/kept ]] && untrue=1
        ;;
    "could not be read")
        # Untrue if every row of the save, those too that the game writes again later, is there as saved; but for a
        # key that the table and its index give differently, where the bytes do not tell which copy is the true one.
        if [[ -z $(comm -23 "$save/rows" "$folder/kept-all") ]]; then
            # As the copy is, and under the save's own first page where the damage hit the list of tables too.
            cat <(disputed_keys "$folder/found/palq.db") <(disputed_keys "$folder/listed.db") | sort -u \
                >"$folder/disputed"
            if [[ -s $folder/disputed ]]; then
                undecided=1
                undecided_copies+=("$what: $(head -n 1 "$folder/disputed" |
                    awk -F'|' '{ printf "row %s of %s is %s in the table and %s in its index", $2, $1, $3, $4 }')")
            else
                untrue=1
            fi
        fi
        ;;
    *)
        # Only a file that the database finds sound starts without a notice.
        [[ $(sqlite3 -readonly "$folder/found/palq.db" "PRAGMA integrity_check" 2>/dev/null) == ok ]] || untrue=1
        ;;
    esac
    # A purchase on its way that the save did not have, or more gold than the save had.
    local gold
    gold=$(field gold "$folder/game.log")
    if grep -q '^services|store/pending/' "$folder/made-up" || ((gold > $(cat "$save/gold"))); then
        paid_twice=1
    fi
    kind_copies[$kind]=$((${kind_copies[$kind]:-0} + 1))
    kind_lost[$kind]=$((${kind_lost[$kind]:-0} + lost))
    kind_made_up[$kind]=$((${kind_made_up[$kind]:-0} + made_up))
    kind_untrue[$kind]=$((${kind_untrue[$kind]:-0} + untrue))
    kind_undecided[$kind]=$((${kind_undecided[$kind]:-0} + undecided))
    kind_paid_twice[$kind]=$((${kind_paid_twice[$kind]:-0} + paid_twice))
    if ((lost + made_up + untrue + paid_twice > 0)); then
        local told="'$notice'" paid=""
        ((untrue == 0)) || told+=", which is untrue"
        ((paid_twice == 0)) || paid=", a purchase paid twice"
        failures+=("$what: $lost rows lost, $made_up made up, notice $told$paid")
    fi
    echo "$what: $notice, $lost lost, $made_up made up$( ((undecided == 0)) || echo ", undecided")" >>"$work/copies.log"
}

number=0
# A new folder for a copy of SAVE's folder, with its palq.db. Sets `folder` and `damaged`.
new_copy() {
    number=$((number + 1))
    folder=$work/copy-$number
    mkdir -p "$folder/game"
    damaged=$folder/game/palq.db
    cp "$1/save.db" "$damaged"
    : >"$folder/spoiled"
    : >"$folder/taken"
}

spoil() {
    printf '%s\n' "$@" >>"$folder/spoiled"
}

# The kinds of damage made on purpose, each on every page or pair it fits.
damage_on_purpose() {
    local save=$1 name=$2 pages roots leaves overflow first last leaf cells other
    pages=$(($(stat -c %s "$save/save.db") / page))
    read -r -a roots <<<"$(sqlite3 -readonly "$save/save.db" \
        "SELECT group_concat(rootpage, ' ') FROM sqlite_schema WHERE type = 'table' ORDER BY name")"
    read -r -a leaves <<<"$(sqlite3 -readonly "$save/save.db" \
        "SELECT group_concat(pageno, ' ') FROM dbstat WHERE name = 'preferences' AND pagetype = 'leaf'")"
    read -r -a overflow <<<"$(sqlite3 -readonly "$save/save.db" \
        "SELECT group_concat(pageno, ' ') FROM dbstat WHERE pagetype = 'overflow'")"
    local preferences=${roots[0]} services=${roots[1]}

    for ((first = 2; first <= pages && first <= most_swapped; first++)); do
        for ((last = first + 1; last <= pages && last <= most_swapped; last++)); do
            new_copy "$save"
            put_page "$damaged" "$save/save.db" "$first" "$last"
            put_page "$damaged" "$save/save.db" "$last" "$first"
            check_copy "$save" "$folder" "page swaps" "$name copy $number (pages $first and $last swapped)"
        done
    done
    for cells in 0 1 2 3; do
        new_copy "$save"
        put_number "$damaged" $((100 + 3)) "$cells" 2
        spoil 1
        check_copy "$save" "$folder" "schema cells" "$name copy $number (the list of tables cut to $cells)"
    done
    local step=$(((${#leaves[@]} + most_leaves - 1) / most_leaves)) index
    for ((index = 0; index < ${#leaves[@]}; index += step)); do
        leaf=${leaves[index]}
        new_copy "$save"
        put_page "$damaged" "$save/save.db" "$preferences" "$leaf"
        put_page "$damaged" "$save/save.db" "$leaf" "$preferences"
        check_copy "$save" "$folder" "root and leaf swapped" "$name copy $number (root $preferences and leaf $leaf)"

        # The pointer of the middle cell, which every search of the page meets.
        new_copy "$save"
        local count middle
        count=$(number_at "$damaged" $(((leaf - 1) * page + 3)) 2)
        middle=$((count / 2))
        put_number "$damaged" $(((leaf - 1) * page + 8 + 2 * middle)) $((page - 1)) 2
        awk -F'|' -v leaf="$leaf" -v cell="$middle" '$3 == leaf && $4 == cell' "$save/layout" | cut -f1,2 -d'|' \
            >"$folder/taken"
        check_copy "$save" "$folder" "bad cell pointers" "$name copy $number (cell $middle of page $leaf)"
    done
    for field_at in "20 16" "21 80" "22 40" "23 40" "56 2"; do
        read -r at value <<<"$field_at"
        new_copy "$save"
        put_number "$damaged" "$at" "$value" 1
        # Alone it is no damage that the database sees; with a page of rows hit, it has to be read through.
        overwrite "$damaged" $(((leaves[0] - 1) * page)) $page
        spoil 1 "${leaves[0]}"
        check_copy "$save" "$folder" "header fields" "$name copy $number (header byte $at set to $value)"
    done
    for other in "${overflow[@]}"; do
        new_copy "$save"
        # The chain of the first value that runs on over a page leads to a page of rows instead.
        put_number "$damaged" $(((overflow[0] - 1) * page)) "${leaves[0]}" 4
        spoil "${overflow[0]}"
        check_copy "$save" "$folder" "overflow chains" "$name copy $number (page ${overflow[0]} leads to ${leaves[0]})"
        break
    done

    new_copy "$save"
    : >"$damaged"
    seq 1 "$pages" >"$folder/spoiled"
    check_copy "$save" "$folder" "an empty file" "$name copy $number (emptied)"

    # Another save of the same shape under other keys, whose last transaction a crash left in its journal.
    new_copy "$save"
    mkdir -p "$folder/other"
    cp "$save/save.db" "$folder/other/palq.db"
    sqlite3 "$folder/other/palq.db" >/dev/null <<SQL
PRAGMA journal_mode = WAL;
PRAGMA wal_autocheckpoint = 0;
UPDATE preferences SET key = 'x' || substr(key, 2);
PRAGMA wal_checkpoint(TRUNCATE);
UPDATE preferences SET value = upper(value) WHERE rowid = (SELECT min(rowid) FROM preferences);
.shell cp "$folder/other/palq.db-wal" "$folder/game/palq.db-wal"
SQL
    check_copy "$save" "$folder" "a foreign journal" "$name copy $number (another save's journal)"

    new_copy "$save"
    put_page "$damaged" "$save/save.db" "$preferences" "$services"
    put_page "$damaged" "$save/save.db" "$services" "$preferences"
    head -c $page "$save/save.db" >"$folder/game/palq.db-journal"
    check_copy "$save" "$folder" "a foreign journal" "$name copy $number (an old journal beside a damaged file)"

    new_copy "$save"
    put_number "$damaged" 28 $((pages + claimed_more)) 4
    overwrite "$damaged" $(((leaves[0] - 1) * page)) $page
    spoil 1 "${leaves[0]}"
    check_copy "$save" "$folder" "inflated page count" "$name copy $number (page count +$claimed_more)"
}

damage_at_random() {
    local save=$1 name=$2 size round at flips flip
    size=$(stat -c %s "$save/save.db")
    for ((round = 1; round <= copies; round++)); do
        new_copy "$save"
        case $((round % 3)) in
        0)
            at=$(($(random_below $((size / page))) * page))
            overwrite "$damaged" "$at" "$page"
            spoil $((at / page + 1))
            check_copy "$save" "$folder" "random pages" "$name copy $number (page $((at / page + 1)) overwritten)"
            ;;
        1)
            flips=$((1 + $(random_below $most_flips)))
            local where=""
            for ((flip = 0; flip < flips; flip++)); do
                at=$(random_below "$size")
                where+=" $at"
                overwrite "$damaged" "$at" 1
                spoil $((at / page + 1))
            done
            check_copy "$save" "$folder" "random bytes" "$name copy $number ($flips bytes changed at$where)"
            ;;
        2)
            at=$(random_below "$size")
            truncate -s "$at" "$damaged"
            seq $((at / page + 1)) $((size / page)) >"$folder/spoiled"
            check_copy "$save" "$folder" "random cuts" "$name copy $number (cut at $at)"
            ;;
        esac
    done
}

echo state >"$work/first-frame.journey"
make_save real "$here/real-save.journey"
[[ $(cat "$work/real/gold") == 3325 ]] || fail "the real save has $(cat "$work/real/gold") gold"
# A player far into the game whose name and cloud save run on over more than one page each.
{
    echo "progress 120"
    echo "store DisplayName $(printf 'N%.0s' $(seq 1 6000))"
    sed 1,2d "$here/real-save.journey"
} >"$work/long-save.journey"
make_save long "$work/long-save.journey"

for save in real long; do
    damage_on_purpose "$work/$save" "$save"
    damage_at_random "$work/$save" "$save"
done

echo "kind | copies | rows lost | rows made up | untrue notices | undecided | paid twice"
for kind in "${!kind_copies[@]}"; do
    echo "$kind | ${kind_copies[$kind]} | ${kind_lost[$kind]} | ${kind_made_up[$kind]} | ${kind_untrue[$kind]} |" \
        "${kind_undecided[$kind]} | ${kind_paid_twice[$kind]}"
done | sort
# Where the two copies of a key disagree and both could be the true one, the start says that some may be lost and
# grants again what the store owns, though here nothing was.
for copy in "${undecided_copies[@]}"; do
    echo "Undecided, so told of a loss: $copy"
done
total=0
for kind in "${!kind_copies[@]}"; do
    total=$((total + kind_copies[$kind]))
done
for failure in "${failures[@]}"; do
    echo "FAILED: $failure" >&2
done
echo "$((total - ${#failures[@]})) passed, ${#failures[@]} failed"
((${#failures[@]} == 0))
