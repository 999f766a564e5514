find_package(PkgConfig REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 librsvg-2.0 libxml-2.0 pangocairo pangoft2 fontconfig openal stb)

# The libraries that the engine wraps. Nothing above it sees their headers.
add_library(palq_third_party INTERFACE)
target_link_libraries(palq_third_party INTERFACE
    PkgConfig::Desktop nlohmann_json::nlohmann_json OpenSSL::Crypto spdlog::spdlog SQLiteCpp SQLite::SQLite3)
