#pragma once

#include "engine/core/Math.hpp"

namespace palq {

/// Where the screen lies in a window: as large as it fits, in the middle, on whole pixels. A window's coordinates run
/// from its upper left corner. Bars that would together be narrower than a pixel are none: the screen then fills the
/// window, a fraction of a pixel out of its shape, rather than leave a line of the backdrop at an edge.
class Letterbox {
public:
    Letterbox(Vec2 screenSize, Vec2 windowSize)
        : screen(screenSize),
          window(windowSize),
          size(FittedSize(screen, window)),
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
    static Vec2 FittedSize(Vec2 screen, Vec2 window) {
        const Vec2 exact = screen * std::min(window.x / screen.x, window.y / screen.y);
        if (glm::all(glm::lessThan(window - exact, Vec2(1)))) {
            return glm::max(window, 1.0f);
        }
        return glm::max(glm::round(exact), 1.0f);
    }

    Vec2 screen;
    Vec2 window;
    Vec2 size;
    Vec2 corner;
};

} // namespace palq
