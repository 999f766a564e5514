# Makes share/palq/audio/NAME.ogg from assets/audio/*/NAME.abc and NAME.sox, whichever of the two exist.
find_file(PALQ_SOUNDFONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

function(palq_sounds)
    set(folder ${PALQ_SHARE_DIR}/audio)
    set(script ${PROJECT_SOURCE_DIR}/scripts/make-sound.sh)
    file(MAKE_DIRECTORY ${folder})

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/assets/audio/*.abc ${PROJECT_SOURCE_DIR}/assets/audio/*.sox)
    foreach(source ${sources})
        get_filename_component(name ${source} NAME_WE)
        list(APPEND names ${name})
        list(APPEND sourcesOf${name} ${source})
    endforeach()
    list(REMOVE_DUPLICATES names)

    foreach(name ${names})
        add_custom_command(OUTPUT ${folder}/${name}.ogg
            COMMAND ${script} ${PALQ_SOUNDFONT} ${folder}/${name}.ogg ${sourcesOf${name}}
            DEPENDS ${script} ${sourcesOf${name}}
            COMMENT "Making sound ${name}"
            VERBATIM)
        list(APPEND clips ${folder}/${name}.ogg)
    endforeach()

    # The game offers every clip in the folder, so one whose source is gone must go too.
    file(GLOB stale ${folder}/*.ogg)
    list(REMOVE_ITEM stale ${clips})
    if(stale)
        file(REMOVE ${stale})
    endif()

    add_custom_target(sounds ALL DEPENDS ${clips})
    install(FILES ${clips} DESTINATION share/palq/audio)
endfunction()

palq_sounds()
