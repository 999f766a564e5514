#pragma once

#include <vector>

#include "engine/scene/Component.hpp"

namespace palq {

/// Shows and hides objects one after another, and then hides itself.
class AnimationSequencer : public Component {
public:
    struct TimePair {
        /// Seconds after the entry before it.
        float delay = 0;
        bool value = false;
        Ref<SceneObject> Target;
    };

    std::vector<TimePair> Animations;
    /// Multiplies the delays. Each run puts it back to 1.
    float Speed = 1;
    /// The entries begun in all runs.
    int count = 0;
    /// The entries of the last run.
    int length = 0;

    /// Ends with the last entry, half a second before `onDeactive`.
    Routine RunAnimation(Callback<> onDeactive);
    void Deactive() { Object().SetActive(false); }
    Routine DeactiveSelf(Callback<> onComplete);
};

} // namespace palq
