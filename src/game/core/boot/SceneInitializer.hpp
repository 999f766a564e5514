#pragma once

#include <vector>

#include "engine/scene/Component.hpp"

namespace palq {

/// Switches objects on and off when its scene opens. One that is in both lists ends up off.
class SceneInitializer : public Component {
public:
    std::vector<Ref<SceneObject>> ActivationTargets;
    std::vector<Ref<SceneObject>> DeactivationTargets;

private:
    void OnCreate() override {
        for (const Ref<SceneObject>& target : ActivationTargets) {
            target->SetActive(true);
        }
        for (const Ref<SceneObject>& target : DeactivationTargets) {
            target->SetActive(false);
        }
    }
};

} // namespace palq
