#pragma once

#include <functional>

#include "engine/scene/Component.hpp"

namespace palq {

/// Turns its object steadily about the view axis.
class AnimationRotator : public Component {
public:
    /// Degrees a second.
    float Speed = 1;
    /// While set, it holds still, as the idle loops of animators do behind a dimmer.
    bool HoldsIdleLoop = false;
    /// When above 0, it turns in that many steps a second instead of in every frame: large faint rays that turn slowly
    /// look the same so, and are drawn anew less often.
    float StepsPerSecond = 0;
    /// While this says so, it holds still too.
    std::function<bool()> HoldsWhile;

private:
    void OnFrame() override;

    /// The turn owed since the last step, and which step of the clock that was.
    float owedDegrees = 0;
    IdleStep step;
};

/// Rattles its object for a moment each time it is shown.
class AnimationShake : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;
    Routine Rattle(float power);

    Vec3 obj_pos{};
    float delta = 0;
    RoutineHandle rattling;
};

/// Keeps the main camera's size in step with the screen's shape.
class CameraAdjust : public Component {
public:
    float MinAspect = 0.5f;
    float MinCameraSize = 5.6f;
    /// How fast the size grows with the aspect ratio.
    float Value = 1;
    Ref<SceneObject> target;

private:
    void OnFrame() override;
};

} // namespace palq
