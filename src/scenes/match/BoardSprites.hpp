#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "game/core/level/ItemType.hpp"
#include "game/match/rules/MatchDefines.hpp"

namespace palq {

inline constexpr Vec2 kCellSize{MatchDefines::TileWidth, MatchDefines::TileHeight};

/// The sprite "STEM-red" and so on, or "STEM-red-POSE", of the colour at that place from 0.
Sprite ColorSprite(std::string_view stem, int color, std::string_view pose = {});
/// One for each colour.
std::vector<Sprite> ColorSprites(std::string_view stem, std::string_view pose = {});
/// "STEM-first" to "STEM-last".
std::vector<Sprite> NumberedSprites(std::string_view stem, int first, int last);

SpriteRenderer& AddSpriteChild(SceneObject& parent, std::string name, Sprite sprite, Vec3 localPosition = {});

} // namespace palq
