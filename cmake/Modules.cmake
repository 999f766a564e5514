# How libraries and programs are declared. All of them share one precompiled header.

set(PALQ_PRECOMPILED_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Declares a library whose only purpose is to compile the given headers once.
function(palq_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC fmt::fmt glm::glm)
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()

palq_precompiled_header(palq_pch ${PALQ_PRECOMPILED_HEADERS})

# Declares the library made of everything under src/NAME. The other arguments are what it links.
function(palq_module name)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
    target_precompile_headers(${name} REUSE_FROM palq_pch)
endfunction()

# Declares a program made of the given sources.
function(palq_program name)
    add_executable(${name} ${ARGN})
    add_dependencies(${name} sounds)
    target_precompile_headers(${name} REUSE_FROM palq_pch)
endfunction()
