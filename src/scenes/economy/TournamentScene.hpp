#pragma once

namespace palq {

struct GameScene;

/// The tournament's popup and its view-model, which follow the application's tournament state.
void BuildTournament(const GameScene& scene);

} // namespace palq
