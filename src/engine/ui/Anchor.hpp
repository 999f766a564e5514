#pragma once

#include "engine/scene/Component.hpp"

namespace palq::ui {

enum class Side { BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight };

/// The side as a point of a rectangle, from (0, 0) at its lower left corner to (1, 1).
Vec2 ToPivot(Side side);

/// Holds its object at a side of the screen, as the Root above it sees the screen. The object's parent must rest where
/// the root is.
class Anchor : public Component {
public:
    explicit Anchor(Side screenSide = Side::Center) : side(screenSide) {}

    /// In screen widths and heights.
    Vec2 RelativeOffset() const { return relativeOffset; }
    void SetRelativeOffset(Vec2 offset);
    /// In layout units.
    void SetPixelOffset(Vec2 offset);

    void Place();

private:
    void OnEnable() override { Place(); }

    Side side;
    Vec2 relativeOffset{};
    Vec2 pixelOffset{};
};

} // namespace palq::ui
