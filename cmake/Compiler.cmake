if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR
        "Palq needs clang 19 or later: g++ 12 miscompiles coroutines that pass a capturing lambda into a double free. "
        "Use ./run, or cmake --preset release.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wimplicit-fallthrough -Wno-missing-field-initializers
                    -Werror -pthread)
# Fused multiply-adds round differently, and a seed must give the same game on every processor.
add_compile_options(-ffp-contract=off)
add_link_options(-fuse-ld=mold -pthread)
# A release program leaves out the code and data that nothing uses, and keeps one copy of functions that compile alike,
# so that less of it is read in.
add_compile_options($<$<CONFIG:Release>:-ffunction-sections> $<$<CONFIG:Release>:-fdata-sections>)
add_link_options($<$<CONFIG:Release>:-Wl,--gc-sections,--icf=safe>)

find_program(CCACHE ccache)
if(CCACHE)
    # Without the sloppiness and the depend mode that the script sets, ccache misses on every source that uses the
    # precompiled header, which the script makes without the cache. The script and the prefix map keep the clone's own
    # path out of the hashes and the objects.
    set(CMAKE_CXX_COMPILER_LAUNCHER ${PROJECT_SOURCE_DIR}/cmake/relative-ccache.sh ${PROJECT_SOURCE_DIR} ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
