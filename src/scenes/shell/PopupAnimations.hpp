#pragma once

#include "engine/scene/SceneObject.hpp"
#include "game/screens/popups/PopupControllers.hpp"

/// How popups come and go. Each of these gives a slot's object its animator and its closing controller; `body` is the
/// child that moves. A popup takes no taps while it closes.
namespace palq {

/// Springs open; leaves through the bottom, or shrinks away when the player goes back to the game.
ParentPopupController& AnimateAsParent(SceneObject& popup, SceneObject& body);
/// Springs open; leaves through the top.
ChildPopupController& AnimateAsChild(SceneObject& popup, SceneObject& body);
/// Drops in from the top; leaves through the bottom.
BannerPopupController& AnimateAsBanner(SceneObject& popup, SceneObject& body);
/// For a popup without a controller: springs open, and leaves through the bottom once `parameter` is set.
void AnimateWithOwnClosing(SceneObject& popup, SceneObject& body, const char* parameter, Callback<> atEnd);

/// It is shown, has finished opening and has not begun to close.
bool IsPopupAtRest(const SceneObject& popup);

} // namespace palq
