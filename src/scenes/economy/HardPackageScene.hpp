#pragma once

namespace palq {

struct GameScene;

/// The package that is offered to a player who comes back to the world map beaten by a hard level.
void BuildHardPackage(const GameScene& scene);

} // namespace palq
