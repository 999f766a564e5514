#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.hpp"

namespace palq {

class Glyph;

/// A text broken into lines of glyphs, at the size at which it fits. Lengths are in layout pixels.
struct ShapedText {
    /// The height of a capital, as a share of the font size.
    static constexpr float kCapHeight = 0.72f;

    struct Letter {
        const Glyph* face;
        /// The face itself where the style has no outline.
        const Glyph* outline;
        /// From the start of its line's baseline.
        Vec2 origin;
        float advance;
        int line;
        int character;
        bool struck;
    };

    struct Line {
        int firstCharacter;
        float width;
        /// From the top of the text; negative.
        float baseline;
    };

    /// Cached. The result is good until the next call.
    static const ShapedText& Of(std::string_view text, const TextStyle& style, Vec2 limit);

    std::u32string characters;
    std::vector<Letter> letters;
    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size{};
    /// How many characters none of the fonts has.
    int missingCharacters = 0;
};

} // namespace palq
