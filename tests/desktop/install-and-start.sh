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
log=$work/palq.log
cd /
# The log tells when the offer of level 1 has opened.
PALQ_LOG=debug SDL_VIDEODRIVER=offscreen $exec_line --data-dir "$work/data" >"$log" 2>&1 &
pid=$!
await_line "$pid" "$journal" '"play_level_start".*"level":1,' || fail "the installed game did not offer level 1"
# Level 1's offer is up and the game plays on behind it; then comes the request to quit that the desktop sends.
await_line "$pid" "$log" "The popup Prepare has opened" || fail "the installed game did not open the offer of level 1"
kill -TERM "$pid"
await_end "$pid" || fail "the installed game did not end when asked"
pid=
((status == 0)) || fail "the installed game ended with status $status: $(tail -n 5 "$log")"
grep -q "Painted [0-9]* frames" "$log" || fail "the installed game did not end in order: $(tail -n 5 "$log")"
echo "The installed game offered level 1 and ended when asked"
