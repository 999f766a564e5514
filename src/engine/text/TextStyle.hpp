#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.hpp"

namespace palq {

enum class TextAlign { Left, Center, Right };
enum class TextAnchor { Top, Middle, Bottom };
enum class FontWeight { Medium, Bold, ExtraBold };

/// How a text looks, and how it is fitted into its area. Lengths are in layout pixels.
struct TextStyle {
    float size = 32;
    FontWeight weight = FontWeight::ExtraBold;
    Color color;
    /// With this, each line fades from `color` at its top to this at its foot.
    std::optional<Color> gradientBottom;

    /// How far the outline reaches beyond the letters; a tenth of the size looks right.
    float outline = 0;
    Color outlineColor = Color::Hex(0x77400f);
    /// There is no shadow while this is zero. y points up.
    Vec2 shadowOffset{};
    Color shadowColor = Color::Hex(0x24103c, 0.38f);

    TextAlign align = TextAlign::Center;
    TextAnchor anchor = TextAnchor::Middle;
    /// Breaks lines that are wider than the area.
    bool wrap = true;
    /// Makes the letters smaller until the text fits its area with no word broken.
    bool shrinkToFit = true;
    /// Times the usual distance between lines.
    float lineSpacing = 1;
    /// Reads [b]bold[/b] and [s]struck out[/s].
    bool markup = true;
    /// A code such as "ko" or "zh-Hant", which picks the font. When empty, that of SetTextLanguage does.
    std::string language;

    bool operator==(const TextStyle&) const = default;
};

} // namespace palq
