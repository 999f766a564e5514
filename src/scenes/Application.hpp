#pragma once

#include <filesystem>
#include <string>

#include "engine/core/Enum.hpp"
#include "engine/core/Math.hpp"

namespace palq {

PALQ_ENUM(LaunchMode, Game, Preview, Editor, Slot);

struct LaunchOptions {
    LaunchMode mode = LaunchMode::Game;
    /// The level that a preview plays, and that the editor opens.
    std::string dataSet = "A";
    int level = 1;
    /// A folder with the worlds and the tables, to be used in place of the packaged ones.
    std::filesystem::path dataRoot;
};

/// The size that a mode is laid out at.
Vec2 ScreenSizeOf(LaunchMode mode);

/// Makes the mode's scenes known to the running engine, and loads the first.
void Launch(const LaunchOptions& options);

} // namespace palq
