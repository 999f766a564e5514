#pragma once

#include "engine/motion/Animator.hpp"
#include "engine/scene/Component.hpp"

namespace palq {

/// Returns its own object to the pool.
class BaseRestore : public Component {
public:
    void Restore();
    /// Replaces any return that is pending.
    void SetRestoreTime(float time);

protected:
    void OnDisable() override;
};

/// Returns its object a fixed time after each activation.
class EffectRestore : public BaseRestore {
public:
    float RestoreTime = 1;

private:
    void OnEnable() override;
};

/// Replays its object's animation on each activation, and returns the object when that ends.
class AnimatorRestore : public BaseRestore {
private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<Animator> m_Animator;
    Animator::StateInfo m_AnimStateInfo;
};

} // namespace palq
