#!/usr/bin/env bash
# Makes one Ogg Vorbis clip from its text sources, which assets/audio/README.md describes.
# Usage: make-sound.sh SOUNDFONT OUTPUT SOURCE...
set -euo pipefail
export LC_ALL=C OMP_NUM_THREADS=1

readonly soundfont=$1 output=$2
shift 2
readonly sources=("$@")

readonly rate=44100
readonly ceiling=-3 # dB. Lossy coding overshoots, and several clips sound at once.
readonly precise=(-e floating-point -b 32)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
layers=()

# -R fixes the noise and the stream's serial number, so that every build gives the same bytes.
sox() { command sox -R -D "$@"; }

fail() {
    echo "${sources[0]}: $1" >&2
    exit 1
}

# Prints the value of the line "% NAME: VALUE", or the fallback.
setting() {
    awk -v key="$1:" -v value="${2-}" '$1 == "%" && $2 == key { value = $3 } END { print value }' "${sources[@]}"
}

add_tune() {
    local report
    report=$(abc2midi "$1" -o "$work/tune.mid")
    # abc2midi carries on past a bar of the wrong length, and the voices would drift apart.
    if grep -E 'Error|Warning' <<<"$report" >&2; then
        fail "the tune has mistakes"
    fi
    fluidsynth -q -n -i -f /dev/null -R 0 -C 0 -o synth.lock-memory=0 -r $rate -O float -T raw -F "$work/tune.f32" \
        "$soundfont" "$work/tune.mid"
    sox -r $rate -c 2 "$work/tune.f32" "${precise[@]}" "$work/tune.wav" norm -1
    layers+=("$work/tune.wav")
}

add_recipe() {
    local start level effects
    while read -r start level effects; do
        local layer=$work/layer${#layers[@]}.wav
        read -ra effects <<<"$effects"
        sox -r $rate -n -c 2 "${precise[@]}" "$layer" "${effects[@]}" norm "$level" pad "$start"
        layers+=("$layer")
    done < <(grep -Ev '^(%|$)' "$1")
}

# Mixes the layers, and puts them in the one room that all clips share.
mix() {
    local combine=()
    ((${#layers[@]} == 1)) || combine=(-m)
    sox "${combine[@]}" "${layers[@]}" "$work/dry.wav" gain -12 pad 0 2 highpass 45 lowpass 10000
    sox "$work/dry.wav" "$work/wet.wav" reverb --wet-only 45 60 70 100 12 gain "$(setting room -8)"
    sox -m "$work/dry.wav" "$work/wet.wav" "$work/mix.wav"
}

# What still rings at the end is laid over the beginning, so the seam is like any other moment.
fold_into_loop() {
    sox "$work/mix.wav" "$work/body.wav" trim 0 "$1"
    sox -V1 "$work/mix.wav" "$work/tail.wav" trim "$1" pad 0 "$1" fade h 0 "$1" 0.5
    sox -m "$work/body.wav" "$work/tail.wav" "$work/clip.wav" trim 0 "$1"
}

trim_to_length() {
    sox "$work/mix.wav" "$work/clip.wav" fade h 0.001 "$1" "$(awk -v seconds="$1" 'BEGIN { print seconds * 0.4 }')"
}

# Prints one figure of the clip's statistics, after the given effects.
measure() {
    sox "$work/clip.wav" -n "${@:2}" stats -w 0.1 2>&1 | awk -v name="$1" 'index($0, name) == 1 { print $4 }'
}

# Brings the clip to its loudness, weighted roughly as the ear hears, and writes it. Takes measure's arguments.
encode() {
    local heard peak gain
    heard=$(measure "$@" highpass 120 treble 4 1500)
    peak=$(measure 'Pk lev')
    gain=$(awk -v wanted="$loudness" -v heard="$heard" -v peak="$peak" -v ceiling=$ceiling \
        'BEGIN { gain = wanted - heard; print (peak + gain > ceiling) ? ceiling - peak : gain }')
    sox "$work/clip.wav" -C 5 --comment '' "$work/clip.ogg" gain "$gain"
    mv "$work/clip.ogg" "$output"
}

loudness=$(setting loudness)
loop=$(setting loop)
length=$(setting length)
[[ $loudness && $loop$length ]] || fail "a clip needs a loudness, and a length or a loop"

for source in "${sources[@]}"; do
    case $source in
    *.abc) add_tune "$source" ;;
    *.sox) add_recipe "$source" ;;
    esac
done
mix

if [[ $loop ]]; then
    fold_into_loop "$loop"
    encode 'RMS lev'
else
    trim_to_length "$length"
    # The meter ignores the first half second, which is where an effect is loudest.
    encode 'RMS Pk' pad 0.5 0.5
fi
