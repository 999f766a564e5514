# Fails when a module includes one that it may not use, or SDL is included outside the two folders that wrap it.
# Run with -DSRC=<the src folder>.

cmake_minimum_required(VERSION 3.25)

set(engine_uses "")
set(services_uses engine)
set(messaging_uses engine)
set(toolkit_uses engine)
set(wheel_uses engine messaging toolkit)
set(game_uses ${wheel_uses} wheel services)
set(slot_uses ${wheel_uses} wheel)
set(devtools_uses ${game_uses} game)
set(scenes_uses ${devtools_uses} devtools slot)

file(GLOB_RECURSE files RELATIVE ${SRC} ${SRC}/*.[ch]pp)
list(FILTER files INCLUDE REGEX /)
if(NOT files)
    message(FATAL_ERROR "There are no sources in ${SRC}")
endif()

foreach(file ${files})
    string(REGEX MATCH "^[a-z]+" module ${file})
    file(STRINGS ${SRC}/${file} includes REGEX "^#include")
    foreach(line ${includes})
        if(line MATCHES "\"([a-z]+)/")
            if(NOT CMAKE_MATCH_1 STREQUAL module AND NOT CMAKE_MATCH_1 IN_LIST ${module}_uses)
                message(SEND_ERROR "${file} may not use ${CMAKE_MATCH_1}: ${line}")
            endif()
        elseif(line MATCHES "<SDL" AND NOT file MATCHES "^engine/(desktop|render)/")
            message(SEND_ERROR "${file} may not use SDL")
        endif()
    endforeach()
endforeach()
