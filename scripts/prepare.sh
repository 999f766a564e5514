# Shared by ./run, ./test and .ci/run, which set $root to the repository's folder before reading this file.

# Installs the packages of packages.txt that this computer lacks.
install_missing_packages() {
    local wanted missing
    wanted=$(grep -vE '^(#|$)' "$root/packages.txt" | sort)
    missing=$(comm -23 <(echo "$wanted") <(
        dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort))
    [[ -n $missing ]] || return 0

    local elevate=()
    ((EUID == 0)) || elevate=(sudo)
    echo "Installing:" $missing >&2
    "${elevate[@]}" apt-get update -qq >&2
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing >&2
}

# Brings build/PRESET up to date.
build_preset() {
    local preset=$1
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    cmake --build "$root/build/$preset" >&2
}
