#pragma once

#include <string>
#include <vector>

#include "engine/scene/SceneObject.hpp"

namespace palq {

struct TapTarget {
    std::string name;
    /// A screen point at which a tap reaches it.
    Vec2 point{};
    Ref<SceneObject> object;
    /// False for what is hit through a collider, such as a piece of the board.
    bool isWidget = true;
};

/// Tells what the pointer would hit: the frontmost collider or widget, by camera and then by drawing order, within its
/// clip. While the game is paused only the overlay can be hit.
class Pointer {
public:
    /// Empty when there is nothing at that screen point.
    static Ref<SceneObject> Pick(Vec2 screenPoint);
    /// The same among widgets only.
    static Ref<SceneObject> PickWidget(Vec2 screenPoint);
    /// What Pick finds, unless that is a widget that is being ignored.
    static Ref<SceneObject> Reach(Vec2 screenPoint);

    /// Every object whose handlers would take a tap now, in the order of the tree. Slow: for tools and tests.
    static std::vector<TapTarget> TapTargets();

    /// The game's widgets then hear nothing, though they still shield what is behind them.
    static void SetWidgetsIgnored(bool ignored);
    static bool AreWidgetsIgnored();
};

} // namespace palq
