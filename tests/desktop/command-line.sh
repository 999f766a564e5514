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

for mistake in --bogus "--seed many" "--preview A" "--slot --editor" "--preview Z 12" "--preview A 999" "--editor A 999"; do
    # shellcheck disable=SC2086 # The options are split into words on purpose.
    "$program" $mistake >"$work/mistake.out" 2>"$work/mistake.err"
    status=$?
    [[ $status == 2 ]] || fail "\"palq $mistake\" ended with status $status, not 2"
    [[ -s $work/mistake.out ]] && fail "\"palq $mistake\" wrote to standard output: $(cat "$work/mistake.out")"
    [[ $(wc -l <"$work/mistake.err") == 1 ]] || fail "\"palq $mistake\" did not say one line: $(cat "$work/mistake.err")"
    grep -q '^palq: ' "$work/mistake.err" || fail "\"palq $mistake\" said: $(cat "$work/mistake.err")"
    if [[ $mistake == *[0-9] ]]; then
        grep -qE 'the levels are A 1 to [0-9]+' "$work/mistake.err" ||
            fail "\"palq $mistake\" did not name the levels there are: $(cat "$work/mistake.err")"
    fi
done

# As ./run starts the program: after a build that has nothing to do, a mistake is the only line. A build that has work
# still shows it. A small project of its own stands in for the game's, with a folder listed by pattern as the game has.
project=$work/project
mkdir -p "$project"
cat >"$project/CMakeLists.txt" <<'END'
cmake_minimum_required(VERSION 3.25)
project(Stand-in LANGUAGES NONE)
file(GLOB inputs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/*.in)
add_custom_command(OUTPUT copy.out COMMAND ${CMAKE_COMMAND} -DIN=${inputs} -P ${CMAKE_SOURCE_DIR}/copy.cmake
                   DEPENDS ${inputs})
add_custom_target(copy ALL DEPENDS copy.out)
END
cat >"$project/copy.cmake" <<'END'
file(READ ${IN} text)
if(text MATCHES broken)
    message(FATAL_ERROR "The source is broken")
endif()
file(WRITE copy.out ${text})
END
cat >"$project/CMakePresets.json" <<'END'
{"version": 6, "configurePresets": [{"name": "quiet", "generator": "Ninja", "binaryDir": "${sourceDir}/build/quiet"}]}
END
echo one >"$project/source.in"
run_after_build() {
    # shellcheck source=scripts/prepare.sh
    (root=$project && source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/prepare.sh" && build_preset quiet &&
        exec "$program" "$@")
}
run_after_build --version >/dev/null 2>"$work/first-build.err" || fail "the first build failed: $(cat "$work/first-build.err")"
grep -q 'Build files have been written' "$work/first-build.err" ||
    fail "the first build did not show its work: $(cat "$work/first-build.err")"
run_after_build --preview Z 12 >"$work/run.out" 2>"$work/run.err"
status=$?
[[ $status == 2 ]] || fail "a mistake after an up-to-date build ended with status $status, not 2"
[[ $(wc -l <"$work/run.err") == 1 && ! -s $work/run.out ]] ||
    fail "a mistake after an up-to-date build was not the only line: $(cat "$work/run.out" "$work/run.err")"
echo two >"$project/source.in"
run_after_build --version >/dev/null 2>"$work/rebuild.err" || fail "the build failed: $(cat "$work/rebuild.err")"
grep -q 'copy.out' "$work/rebuild.err" || fail "a build with work did not show it: $(cat "$work/rebuild.err")"
echo broken >"$project/source.in"
run_after_build --version >"$work/broken.out" 2>"$work/broken.err" && fail "a failed build went on to start the program"
grep -q 'The source is broken' "$work/broken.err" || fail "a failed build did not show why: $(cat "$work/broken.err")"
[[ -s $work/broken.out ]] && fail "a failed build went on to start the program: $(cat "$work/broken.out")"

# A sound library with no output at all to offer, as on a computer without a sound card.
journal=$work/data/analytics.jsonl
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=alsa ALSA_CONFIG_PATH=/dev/null XDG_DATA_HOME=$work/xdg \
    "$program" --data-dir "$work/data" >"$work/start.out" 2>"$work/start.err" &
pid=$!
await_line "$pid" "$journal" '"play_level_start"' || fail "the game did not offer a level: $(tail -n 5 "$work/start.err")"
kill -TERM "$pid"
await_end "$pid" || fail "the game did not end when asked"
pid=
[[ $(cat "$work/start.err") == "warning: No sound device was found, so the game will be silent" ]] ||
    fail "a start without sound said more or less than one line about it: $(cat "$work/start.err")"
echo "The command line names palq, refuses mistakes in one line with status 2, also after a build with nothing to do," \
    "and a silent start says so once"
