#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "game/core/level/LevelCheck.hpp"
#include "game/core/level/LevelData.hpp"

namespace palq {

/// A sketch that cannot be read, or that describes a level which cannot be played.
class SketchError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The level that a sketch describes; README.md gives the format. Throws SketchError, naming the line, or the fault
/// for which the vetting refuses the level. A board drawn to try a rule may run dry, unless it is to be a level.
LevelData ParseSketch(std::string_view text, Vetting vetting = Vetting::Board);
LevelData LoadSketch(const std::filesystem::path& file, Vetting vetting = Vetting::Board);

} // namespace palq
