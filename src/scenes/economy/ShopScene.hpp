#pragma once

namespace palq {

struct GameScene;

/// The popups that sell coins, packages, power items and the end of the ads, and the purchaser's grants through them.
/// It comes after the lobby.
void BuildShops(const GameScene& scene);

} // namespace palq
