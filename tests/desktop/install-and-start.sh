#!/usr/bin/env bash
# Installs the build to a prefix of its own, checks the menu entry, its icons and that only what the game reads is
# installed, and starts the game as the menu would: from another folder, by the entry's command, without a display. It
# must offer level 1 and end when asked.
#
#     install-and-start.sh BUILD_FOLDER WORK_FOLDER
set -euo pipefail

# shellcheck source=tests/desktop/helpers.sh
source "$(dirname "${BASH_SOURCE[0]}")/helpers.sh"

build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix
pid=

finish() {
    [[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null || true
}
trap finish EXIT

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "the installation failed: $(cat "$work/install.log")"

entry=$prefix/share/applications/palq.desktop
[[ -f $entry ]] || fail "no menu entry at $entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[[ $exec_line == "$prefix/bin/palq" ]] || fail "the entry starts \"$exec_line\", not the installed program"
[[ $(sed -n 's/^Icon=//p' "$entry") == palq ]] || fail "the entry names another icon"
for side in 48 128 256; do
    icon=$prefix/share/icons/hicolor/${side}x$side/apps/palq.png
    [[ $(od -An -tx1 -j16 -N8 "$icon" 2>/dev/null | tr -d ' \n') == $(printf '%08x%08x' "$side" "$side") ]] ||
        fail "$icon is not a picture of $side by $side pixels"
done

# Only what the game reads: its sounds, but neither their sources nor the makers' notes.
share=$prefix/share/palq
ls "$share"/audio/*.ogg >/dev/null 2>&1 || fail "no sounds were installed in $share/audio"
unread=$(find "$share" -name '*.abc' -o -name '*.sox' -o -name '*.md')
[[ -z $unread ]] || fail "files that the game never reads were installed: $unread"

journal=$work/data/analytics.jsonl
cd /
SDL_VIDEODRIVER=offscreen $exec_line --data-dir "$work/data" >"$work/palq.log" 2>&1 &
pid=$!
for ((tenth = 0; tenth < 600; tenth++)); do
    grep -q '"play_level_start".*"level":1,' "$journal" 2>/dev/null && break
    running "$pid" || fail "the installed game ended early: $(tail -n 5 "$work/palq.log")"
    sleep 0.1
done
grep -q '"play_level_start"' "$journal" || fail "the installed game did not offer level 1"
# A few seconds of play at level 1, then the request to quit that the desktop sends.
sleep 3
running "$pid" || fail "the installed game ended early: $(tail -n 5 "$work/palq.log")"
kill -TERM "$pid"
for ((tenth = 0; tenth < 100; tenth++)); do
    running "$pid" || break
    sleep 0.1
done
running "$pid" && fail "the installed game did not end when asked"
wait "$pid" || true
pid=
echo "The installed game offered level 1 and ended when asked"
