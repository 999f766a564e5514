/*
 * Turns a Hue into an outline colour and the last part of a sprite's name, and builds the text
 * styles from those outlines and the palette's constants. SwatchOf holds the one table that both
 * lookups read.
 */
#include "scenes/theme/Palette.hpp"

#include <array>

namespace palq::theme {
namespace {

struct Swatch {
    std::string_view name;
    std::uint32_t outline;
};

const Swatch& SwatchOf(Hue hue) {
    // The rows stand in the order of Hue, which gives the index, so a new or moved hue needs the
    // same change here; an index past the last row makes at() throw.
    static constexpr std::array<Swatch, 8> kSwatches{{{"green", 0x14561c},
                                                      {"orange", 0x862f00},
                                                      {"blue", 0x0a3585},
                                                      {"pink", 0x8c1750},
                                                      {"red", 0x750826},
                                                      {"purple", 0x430f7c},
                                                      {"gold", 0x8a4700},
                                                      {"stone", 0x554a74}}};
    return kSwatches.at(ToInt(hue));
}

} // namespace

Color OutlineOf(Hue hue) {
    return Color::Hex(SwatchOf(hue).outline);
}

std::string SpriteName(std::string_view family, Hue hue) {
    return fmt::format("{}-{}", family, SwatchOf(hue).name);
}

TextStyle OnColor(Hue hue, float size) {
    constexpr float kOutlineShare = 0.1f;
    constexpr float kShadowShare = 0.06f;
    // At size 30 the outline is 3 and the shadow's offset is -1.8.
    return {.size = size,
            .outline = size * kOutlineShare,
            .outlineColor = OutlineOf(hue),
            .shadowOffset = {0, -size * kShadowShare}};
}

TextStyle OnRibbon(float size) {
    TextStyle style = OnColor(Hue::Pink, size);
    style.wrap = false;
    return style;
}

TextStyle OnCream(float size, TextAlign align) {
    return {.size = size, .color = kCocoa, .align = align};
}

TextStyle Caption(float size) {
    return {.size = size, .color = kCaramel};
}

} // namespace palq::theme
