/*
 * Finds the installed files from the executable's own location, once per run, and the player's
 * folders from the environment, anew at each call.
 */
#include "engine/storage/Paths.hpp"

#include <cstdlib>

#include "engine/Engine.hpp"

namespace palq {
namespace {

/// Relative folders in these variables are to be ignored.
std::filesystem::path FolderNamedBy(const char* variable) {
    const char* value = std::getenv(variable);
    // getenv gives null for an unset variable, so that is tested first.
    return value && value[0] == '/' ? value : "";
}

std::filesystem::path UserFolder(const char* variable, const char* underHome) {
    const std::filesystem::path chosen = FolderNamedBy(variable);
    // An unset XDG_CACHE_HOME with HOME at /home/me gives /home/me/.cache/palq.
    return (chosen.empty() ? FolderNamedBy("HOME") / underHome : chosen) / "palq";
}

} // namespace

const std::filesystem::path& Paths::Share() {
    // /opt/bin/game gives /opt/share/palq: the first parent_path drops the program's name, the
    // second its folder.
    static const auto share =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/palq";
    return share;
}

const std::filesystem::path& Paths::Assets() {
    static const auto assets = Share() / "assets";
    return assets;
}

const std::filesystem::path& Paths::Data() {
    return Engine::Current().Options().dataDir;
}

std::filesystem::path Paths::UserData() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

std::filesystem::path Paths::UserCache() {
    return UserFolder("XDG_CACHE_HOME", ".cache");
}

} // namespace palq
