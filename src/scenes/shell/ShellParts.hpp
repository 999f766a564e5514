#pragma once

#include "scenes/shell/GameScene.hpp"

/// The parts of the game scene that every screen stands on.
namespace palq {

GameModel& AddGameModel(SceneObject& models, SceneObject& stage);
/// With the dimmer and an empty object for every slot.
PopupViewModel& AddPopupManager(SceneObject& models, SceneObject& stage);

/// The front of the state machine, and what the platform needs of the wallet and the popups.
void BuildShell(const GameScene& scene);
void BuildTitleScreen(const GameScene& scene);
void BuildLoadingOverlay(const GameScene& scene);

/// The picture and the logo, which the system scene shows too, so that the title takes over without a change.
void AddTitlePicture(SceneObject& screen);
void PreloadTitlePicture();

} // namespace palq
