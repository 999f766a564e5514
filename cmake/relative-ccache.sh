#!/usr/bin/env bash
# Runs a compile through ccache with the clone's own folder written relative to the build folder. ccache makes most
# paths relative itself, but not those passed through -Xclang, such as the precompiled header's; with this a second
# clone of the same commit builds from the cache.
#
#     relative-ccache.sh SOURCE_FOLDER CCACHE COMPILER ARGUMENTS...
set -euo pipefail
base=$1
shift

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
