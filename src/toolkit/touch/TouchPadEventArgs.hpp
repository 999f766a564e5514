#pragma once

#include <vector>

#include "engine/input/Collider.hpp"

namespace palq::toolkit {

class TouchPadMessageTarget;

enum class TouchPhase { Began = 0, Moved = 1, Ended = 3, Canceled = 4 };

/// One reading of the pointer, in screen points.
struct Touch {
    Vec2 position{};
    Vec2 deltaPosition{};
    TouchPhase phase = TouchPhase::Began;
};

/// Where a press is and what it is over. All the messages of one press share it.
class TouchPadEventArgs {
public:
    /// The first target that was pressed.
    Ref<TouchPadMessageTarget> firstSelected;
    /// The main camera's colliders under the pointer, the nearest first.
    std::vector<Ref<Collider>> hits;

    /// With `onlyTopCollider` one collider is hit at most, and none that a widget hides.
    void SetTouch(Vec2 position, Vec2 delta, TouchPhase phase, bool onlyTopCollider);
    void SetTouch(const Touch& touch, bool onlyTopCollider) {
        SetTouch(touch.position, touch.deltaPosition, touch.phase, onlyTopCollider);
    }

    Vec2 TouchPos() const { return touchPos; }
    Vec3 WorldPos() const { return wPos; }
    Vec2 DragDirection() const { return touchDeltaPosRaw; }
    /// These two stay as the last drag left them.
    Vec2 LastDragDirection() const { return lastDragDir; }
    Vec2 PriorAxe() const { return priorityAxe; }
    Ref<SceneObject> GetIconDrag() const;

    /// The axis along which a direction mostly runs.
    static Vec2 GetPriorityOneDirAbs(Vec2 direction) {
        return std::abs(direction.x) > std::abs(direction.y) ? Vec2(1, 0) : Vec2(0, 1);
    }

private:
    Vec2 touchPos{};
    Vec3 wPos{};
    Vec2 touchDeltaPosRaw{};
    Vec2 lastDragDir{};
    Vec2 priorityAxe{};
};

} // namespace palq::toolkit
