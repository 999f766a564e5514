#pragma once

#include "engine/scene/Component.hpp"

namespace palq::ui {

enum class Direction { Horizontal, Vertical };

/// Places its object's active children in cells, in their order: rightwards and downwards.
class Grid : public Component {
public:
    /// The way that the first line runs.
    Direction Arrangement = Direction::Horizontal;
    /// 0 keeps all in one line.
    int MaxPerLine = 0;
    float CellWidth = 100;
    float CellHeight = 100;
    /// The point of the block of cell centres that lies on the object: (0, 1) is the first cell, (0.5, 0.5) its middle.
    Vec2 Pivot{0.5f, 0.5f};

    /// Runs by itself once, at the start.
    void Reposition();

private:
    void OnStart() override { Reposition(); }
};

} // namespace palq::ui
