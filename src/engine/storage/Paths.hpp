#pragma once

#include <filesystem>

namespace palq {

/// Where the application's files are.
class Paths {
public:
    /// What is installed with the program: ../share/palq from its own folder.
    static const std::filesystem::path& Share();
    /// The art, settings, tables and levels in the share folder.
    static const std::filesystem::path& Assets();

    /// The data folder of this run; empty when the run keeps nothing.
    static const std::filesystem::path& Data();
    /// The player's usual data folder, $XDG_DATA_HOME/palq. It may not exist yet.
    static std::filesystem::path UserData();
    /// For what can be made again, $XDG_CACHE_HOME/palq. It may not exist yet.
    static std::filesystem::path UserCache();
};

} // namespace palq
