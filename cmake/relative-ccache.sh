#!/usr/bin/env bash
# Runs a compile through ccache with the clone's own folder written relative to the build folder. ccache makes most
# paths relative itself, but not those passed through -Xclang, such as the precompiled header's.
#
# The precompiled header itself is made without the cache: it holds the full path of the folder it was made in, and
# one taken from the cache of another clone, since deleted, cannot be read ("malformed or corrupted AST file"). So the
# sources that use it are shared through the cache only within one clone.
#
#     relative-ccache.sh SOURCE_FOLDER CCACHE COMPILER ARGUMENTS...
set -euo pipefail
base=$1
shift

previous=
for arg; do
    if [[ $previous == -o && $arg == *.pch ]]; then
        exec "${@:2}"
    fi
    previous=$arg
done

# The way up from the build folder, where the compiler runs, to the source folder.
up=..
inner=${PWD#"$base"/}
slashes=${inner//[^\/]/}
for ((i = 0; i < ${#slashes}; i++)); do
    up+=/..
done

args=()
for arg; do
    [[ $arg == "$base"/* ]] && arg=$up/${arg#"$base"/}
    args+=("$arg")
done
exec env CCACHE_BASEDIR="$base" CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime \
    CCACHE_DEPEND=1 "${args[@]}"
