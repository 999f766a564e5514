# Programs find their data in ../share/palq from where they stand, in the build folder as after installation.
set(PALQ_SHARE_DIR ${PROJECT_BINARY_DIR}/share/palq)
file(MAKE_DIRECTORY ${PALQ_SHARE_DIR})

# A link, so that an edited asset needs no build and the level editor writes the files that are under version control.
file(RELATIVE_PATH assetsFromShare ${PALQ_SHARE_DIR} ${PROJECT_SOURCE_DIR}/assets)
file(CREATE_LINK ${assetsFromShare} ${PALQ_SHARE_DIR}/assets SYMBOLIC)

# Only what the game reads: the sounds' sources are made into share/palq/audio, and the notes are for its makers.
install(DIRECTORY assets DESTINATION share/palq PATTERN audio EXCLUDE PATTERN *.md EXCLUDE)
