#pragma once

namespace palq {

struct GameScene;

/// Offers the daily reward, and starts the super sale, as the player comes to the world map.
void BuildHotTime(const GameScene& scene);

} // namespace palq
