# The menu entry. It names the program by the prefix chosen at installation, which `cmake --install --prefix` may change
# after configuration, so it is written then.
install(CODE "
    set(bindir \"\${CMAKE_INSTALL_PREFIX}/bin\")
    configure_file(\"${PROJECT_SOURCE_DIR}/cmake/palq.desktop.in\" \"${PROJECT_BINARY_DIR}/desktop/palq.desktop\" @ONLY)
    file(INSTALL \"${PROJECT_BINARY_DIR}/desktop/palq.desktop\"
         DESTINATION \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/applications\")
")
