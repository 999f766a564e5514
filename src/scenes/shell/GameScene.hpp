#pragma once

#include <string>

#include "engine/scene/SceneObject.hpp"
#include "game/screens/popups/PopupSlot.hpp"

namespace palq {

class BackKey;
class GameModel;
class PopupViewModel;

/// The depths of the game's panels, from the back. Each has room above it for the panels inside it.
struct PanelDepth {
    static constexpr int kWorldMap = 0;
    static constexpr int kHud = 20;
    static constexpr int kTutorial = 40;
    static constexpr int kLuckyWheel = 60;
    static constexpr int kFirstPopup = 100;
    /// Message and reward boxes, toasts and flying coins.
    static constexpr int kOverPopups = 1000;
    static constexpr int kLoading = 1100;
    static constexpr int kTitle = 1200;
};

/// The scene that holds every screen of the game, while it is being built. Each part's builder is handed one.
struct GameScene {
    SceneObject& root;
    /// The stage of the widgets, with (0, 0) in the middle of the screen.
    SceneObject& ui;
    /// For the listeners and triggers of scenes/shell/Wiring.hpp.
    SceneObject& wiring;
    GameModel& game;
    PopupViewModel& popups;
    BackKey& backKey;

    /// A new child of `ui` with a panel of that depth.
    SceneObject& AddScreen(std::string name, int depth) const;
    /// The object of a popup's slot, to be filled. It is inactive, and has its panel and its name.
    SceneObject& Popup(int slot) const;
};

void BuildGameScene(SceneObject& root);

} // namespace palq
