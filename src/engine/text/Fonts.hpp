#pragma once

#include <string>

#include <pango/pango.h>

#include "engine/render/Owned.hpp"

namespace palq {

/// The game's own fonts, whatever else is installed, so that text looks the same on every computer.
class Fonts {
public:
    /// All text is shaped at this size, unhinted, and scaled from there.
    static constexpr float kShapingSize = 100;

    /// An empty layout in the fonts of a language.
    static Owned<PangoLayout> NewLayout(const std::string& language, int weight);
    /// The weight that a font really has, which may be less than was asked for.
    static int WeightOf(PangoFont& font);
};

} // namespace palq
