#pragma once

#include "engine/core/Math.hpp"

namespace palq {

/// Where the screen lies in a window: as large as it fits, in the middle, on whole pixels. A window's coordinates run
/// from its upper left corner.
class Letterbox {
public:
    Letterbox(Vec2 screenSize, Vec2 windowSize)
        : screen(screenSize),
          window(windowSize),
          size(glm::max(glm::round(screen * std::min(window.x / screen.x, window.y / screen.y)), 1.0f)),
          corner(glm::floor((window - size) / 2.0f)) {}

    /// The window's pixels for each layout pixel.
    float Scale() const { return size.y / screen.y; }
    Vec2 WindowSize() const { return window; }
    bool HasBars() const { return size != window; }

    Vec2 ToWindow(Vec2 screenPoint) const {
        return corner + Vec2(screenPoint.x, screen.y - screenPoint.y) * size / screen;
    }
    Vec2 ToScreen(Vec2 windowPoint) const {
        const Vec2 fromTop = (windowPoint - corner) * screen / size;
        return {fromTop.x, screen.y - fromTop.y};
    }
    /// What the screen covers of the window.
    Rect Area() const { return {corner, corner + size}; }

    bool operator==(const Letterbox&) const = default;

private:
    Vec2 screen;
    Vec2 window;
    Vec2 size;
    Vec2 corner;
};

} // namespace palq
