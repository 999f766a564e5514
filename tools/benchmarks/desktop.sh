#!/usr/bin/env bash
# Measures the game in a real window under Xvfb, with a small window manager, side by side with a bare SDL window in
# the same conditions: the time to the first frame on the screen and to the first picture that is more than a plain
# colour, a returning player's time to the world map with the art cache filled, the memory in a match against the bare
# window's peak, and the processor time used focused at rest on the map and in a match, focused in play with a swap
# every half second, unfocused and minimised. Each figure is taken RUNS times (3 unless set), and its median is printed
# with the range. Then census.sh measures every screen that a player can rest on.
#
#     tools/benchmarks/desktop.sh [BIN]        # BIN holds palq, palq-playtest, palq-empty-window, palq-screen-watch
#
# It needs Xvfb, jwm and xdotool. Times are taken from the moment a program is started: to its log line, or to the
# moment the screen shows it, which palq-screen-watch reads from the frame buffer that Xvfb keeps in a file.
set -euo pipefail

# shellcheck source=tools/benchmarks/window.sh
source "$(dirname "$0")/window.sh"

start_screen
export XDG_CACHE_HOME=$work/cache
export XDG_DATA_HOME=$work/share
# In the morning, before hot time's daily gift would open over the map and take the clicks meant for it.
TZ=$(zone_at 6)
export TZ

# A returning player at level 14, which has no tutorial, made by the playtest; one start of the game fills the art
# cache, and shows where its window lies.
"$bin/palq-playtest" --data-dir "$work/player" script - >/dev/null <<'EOF'
progress 14
no-tutorials
until state World
EOF
launch warmup "$bin/palq" --data-dir "$work/player"
seconds_until warmup "State: World" >/dev/null
find_box "$(visible_window "$display_seconds" --pid "$pid")"
stop "$pid"
load_before=$(cut -d' ' -f1-3 /proc/loadavg)

empty_shown=() empty_peak=() empty_rest=() empty_play=()
game_shown=() game_content=() map_seconds=() match_rss=()
map_focused=() rest_focused=() play_focused=() unfocused=() minimised=()
for run in $(seq "$runs"); do
    # Each starts on an empty screen.
    rm -rf "$work/fresh"
    await_empty_screen
    watchers=()
    watch_screen fresh shown
    watch_screen content varied
    launch fresh "$bin/palq" --data-dir "$work/fresh"
    wait "${watchers[@]}"
    game_shown+=("$(seen fresh)")
    game_content+=("$(seen content)")
    stop "$pid"

    await_empty_screen
    watchers=()
    watch_screen empty shown
    launch empty "$bin/palq-empty-window"
    wait "${watchers[@]}"
    seconds_until empty "Showed the first frame" >/dev/null
    empty_shown+=("$(seen empty)")
    other=$pid
    bare=$(visible_window "$display_seconds" --pid "$other")
    sleep 1
    empty_peak+=("$(mebibytes "$other" VmHWM)")
    empty_rest+=("$(core_percent "$other" 3)")
    empty_play+=("$(play_for "$bare" "$other" 5)")

    # The game opens over the bare window, which takes the focus from it later.
    launch returning "$bin/palq" --data-dir "$work/player" --seed "$run"
    map_seconds+=("$(seconds_until returning "State: World")")
    game=$(visible_window "$display_seconds" --pid "$pid")
    # Long enough for the map to settle, and for the game to take the player for gone.
    sleep 6
    map_focused+=("$(core_percent "$pid" 5)")

    xdotool windowactivate --sync "$bare"
    sleep 1
    unfocused+=("$(core_percent "$pid" 5)")
    xdotool windowactivate --sync "$game"
    xdotool windowminimize --sync "$game"
    sleep 1
    minimised+=("$(core_percent "$pid" 5)")
    xdotool windowactivate --sync "$game"
    sleep 1

    # Popups that open for the first time in this run: the options, the shop and the lucky wheel, each closed by
    # Escape. Then the quick start button, and the preparation's Play.
    for button in "668 130" "654 254" "60 370"; do
        # shellcheck disable=SC2086
        click_layout "$game" $button
        sleep 1.5
        xdotool key --window "$game" Escape
        sleep 1
    done
    click_layout "$game" 556 1196
    sleep 2
    click_layout "$game" 360 968
    seconds_until returning "State: WorldMatch" >/dev/null
    xdotool mousemove 0 0
    # The goals come and go, and the board comes to rest.
    sleep 8
    rest_focused+=("$(core_percent "$pid" 5)")
    play_focused+=("$(play_for "$game" "$pid" 10)")
    sleep 2
    match_rss+=("$(mebibytes "$pid" VmRSS)")
    stop "$pid"
    # The slow frames, each with the state of the game that it came in.
    awk 'BEGIN { state = "start-up" } /State: / { state = $4; sub(/,$/, "", state) } /A frame took/ { printf "  in %s:%s\n", state, substr($0, index($0, "took") + 4) }
         /Painted/ { sub(/^[^ ]+ info: /, ""); summary = $0 } END { print "  " summary }' \
        "$work/returning.log" >"$work/frames-$run.txt"
    stop "$other"
done

echo "Under Xvfb 1920x1080 with jwm, the game's window $window_size; load before: $load_before, after: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-60s %-24s %s\n' "" "bare window" "game"
report "first frame on the screen, s" "${empty_shown[*]}" "${game_shown[*]}"
report "first picture with content on the screen, s" "" "${game_content[*]}"
report "returning, warm cache: map, s" "" "${map_seconds[*]}"
report "memory: peak of the bare window, the game in a match, MiB" "${empty_peak[*]}" "${match_rss[*]}"
report "focused, on the map: % of a core" "${empty_rest[*]}" "${map_focused[*]}"
report "focused, board at rest: % of a core" "${empty_rest[*]}" "${rest_focused[*]}"
report "focused, a swap every half second: % of a core" "${empty_play[*]}" "${play_focused[*]}"
report "unfocused: % of a core" "" "${unfocused[*]}"
report "minimised: % of a core" "" "${minimised[*]}"
shown=$(echo "${empty_shown[*]}" | median)
awk -v shown="$shown" -v first="$(echo "${game_shown[*]}" | median)" -v content="$(echo "${game_content[*]}" | median)" \
    -v bare="$(echo "${empty_peak[*]}" | median)" -v inMatch="$(echo "${match_rss[*]}" | median)" 'BEGIN {
        printf "the game'"'"'s first frame and first picture with content on the screen: %.1f and %.1f times the bare window'"'"'s first frame\n", first / shown, content / shown
        printf "the game in a match: %d MiB more than the bare window\n", inMatch - bare }'
for run in $(seq "$runs"); do
    echo "Frames of the returning player's run $run:"
    cat "$work/frames-$run.txt"
done

# The census of every screen that a player can rest on, unless CENSUS=0.
if [[ ${CENSUS:-1} != 0 ]]; then
    "$(dirname "$0")/census.sh" "$bin"
fi
