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

# Brings build/PRESET up to date, showing its progress and errors on standard error. A build that has nothing to do
# says nothing at all, so that what ./run starts is all that is heard.
build_preset() {
    local preset=$1
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
    # All that an up-to-date build prints: the check of the folders whose files are listed by pattern, and the end.
    local idle='\[0/[0-9]+\] Re-checking globbed directories\.\.\.|ninja: no work to do\.'
    cmake --build "$root/build/$preset" 2>&1 | { grep --line-buffered -vxE "$idle" >&2 || true; }
    return "${PIPESTATUS[0]}"
}
