#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace palq::wheel {
class FortuneWheelInstantiator;
}

namespace palq::slot {

/// What the machine's scene calls on a win or a tap to reward the player: level progress, the chests and the bonus
/// wheel. The machine waits for its win show while a bonus wheel is up.
class SlotEvents : public Component {
public:
    static inline Ref<SlotEvents> Instance;

    // Set by the scene.
    /// The chests' popup.
    Template chestsTemplate;
    Ref<wheel::FortuneWheelInstantiator> Instantiator;
    /// The bonus wheel spins by itself, and its buttons stay off.
    bool autoStartMiniGame = true;
    AudioClip winCoinsSound;
    AudioClip bonusSound;

    bool MiniGameStarted() const;

    /// In percent of a level.
    void AddLevelProgress(float progress) const;
    void AddLevelProgress_100() const { AddLevelProgress(100); }
    void AddLevelProgress_50() const { AddLevelProgress(50); }
    void ShowChestMiniGame() const;
    /// Pays each of the wheel's results once.
    void ShowFortuneWheel();
    /// For a scene event that passes something along.
    template <class Ignored>
    void ShowFortuneWheel(const Ignored&) {
        ShowFortuneWheel();
    }

private:
    void OnCreate() override { Instance = this; }
    void PayWheelResult(int coins, bool) const;
};

} // namespace palq::slot
