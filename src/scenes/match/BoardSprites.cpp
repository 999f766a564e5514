/*
 * Turns a stem with a colour, pose or number into sprite names, and adds sprites as child objects.
 */
#include "scenes/match/BoardSprites.hpp"

#include <array>

#include <fmt/format.h>

namespace palq {

Sprite ColorSprite(std::string_view stem, int color, std::string_view pose) {
    // The colour's number is its place here, so 2 is green; a number outside the list throws.
    constexpr std::array<std::string_view, kColorCount> kNames{"red", "yellow", "green", "blue", "purple", "orange"};
    // The second hyphen comes with a pose, so "layer-ring" and 2 give "layer-ring-green".
    return Sprite(fmt::format("{}-{}{}{}", stem, kNames.at(color), pose.empty() ? "" : "-", pose));
}

std::vector<Sprite> ColorSprites(std::string_view stem, std::string_view pose) {
    std::vector<Sprite> sprites;
    sprites.reserve(kColorCount);
    for (int color = 0; color < kColorCount; ++color) {
        sprites.push_back(ColorSprite(stem, color, pose));
    }
    return sprites;
}

std::vector<Sprite> NumberedSprites(std::string_view stem, int first, int last) {
    std::vector<Sprite> sprites;
    // Both ends are included; a first above last gives an empty list.
    for (int number = first; number <= last; ++number) {
        sprites.emplace_back(fmt::format("{}-{}", stem, number));
    }
    return sprites;
}

SpriteRenderer& AddSpriteChild(SceneObject& parent, std::string name, Sprite sprite, Vec3 localPosition) {
    return parent.AddChild(std::move(name), localPosition).Add<SpriteRenderer>(sprite);
}

} // namespace palq
