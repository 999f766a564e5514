#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

class BoxCollider;
class SpriteMask;

/// A rectangle, with its lower left corner at its object, that hides what asks to be masked and may catch touches.
class UIMask : public Component {
public:
    // Each takes effect at the next Build.
    Vec2 size{1, 1};
    /// How much nearer to the viewer than its object it lies.
    float depth = 1;
    bool createBoxCollider = true;

    /// Both are empty before the first Build.
    Ref<SpriteMask> ThisMeshFilter() const;
    Ref<BoxCollider> ThisBoxCollider() const;

    void Build();
    /// Moves its lower left corner by `dMin` and its upper right by `dMax`.
    void ReshapeBounds(Vec3 dMin, Vec3 dMax);

private:
    void OnCreate() override { Build(); }
    void OnDestroy() override;
};

} // namespace palq
