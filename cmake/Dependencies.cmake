find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 libxml-2.0 pangocairo pangoft2 harfbuzz fontconfig openal stb)
# Only its headers: the engine loads the SVG renderer when it first draws a sprite.
pkg_check_modules(Svg REQUIRED librsvg-2.0)

# The libraries that the engine wraps. Nothing above it sees their headers.
add_library(palq_third_party INTERFACE)
target_link_libraries(palq_third_party INTERFACE
    PkgConfig::Desktop nlohmann_json::nlohmann_json OpenSSL::Crypto spdlog::spdlog SQLiteCpp SQLite::SQLite3 ${CMAKE_DL_LIBS})
target_include_directories(palq_third_party SYSTEM INTERFACE ${Svg_INCLUDE_DIRS})
