#pragma once

#include "engine/motion/Animator.hpp"
#include "engine/scene/SceneObject.hpp"

namespace palq {

/// Switches the scale animation of the animator on its object.
class ScaleAnimator : public Component {
public:
    static constexpr const char* kScaling = "SCALE_CHK";

    void ScaleAnichk() { Object().Get<Animator>()->SetBool(kScaling, true); }
    void Scaleidlechk() { Object().Get<Animator>()->SetBool(kScaling, false); }
};

} // namespace palq
