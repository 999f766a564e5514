#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "slot/features/OwedWheelSpin.hpp"

namespace palq::wheel {
class FortuneWheelInstantiator;
}

namespace palq::slot {

/// What the machine's scene calls on a win or a tap to reward the player: level progress, the chests and the bonus
/// wheel. The machine waits for its win show while a bonus wheel is up. A bonus that was begun and not paid, because
/// the game was closed, comes back at the next start, and a wheel that had started its spin stops where it would have.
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
    /// How many chests' bonuses are owed, and whether a wheel is.
    std::string owedChestsKey = "vt_slot_owed_chests";
    std::string owedWheelKey = "vt_slot_owed_wheel";

    bool MiniGameStarted() const;
    /// The total bet that the bonus being opened pays in: that of the spin that won it, also in a later run.
    std::int64_t BonusBet() const { return bonusBet; }

    /// In percent of a level.
    void AddLevelProgress(float progress) const;
    void AddLevelProgress_100() const { AddLevelProgress(100); }
    void AddLevelProgress_50() const { AddLevelProgress(50); }
    /// The sound of level progress, for a win whose progress the machine adds itself.
    void PlayWinCoinsSound() const;
    void ShowChestMiniGame();
    /// Pays each of the wheel's results once.
    void ShowFortuneWheel();
    /// For a scene event that passes something along.
    template <class Ignored>
    void ShowFortuneWheel(const Ignored&) {
        ShowFortuneWheel();
    }

private:
    void OnCreate() override;
    void OnStart() override;
    Routine ResumeOwedBonuses();
    bool OpenChests(std::int64_t bet);
    bool OpenWheel();
    void ChestsPaid(std::int64_t bet) const;
    std::string ChestsBetsKey() const { return owedChestsKey + "_bets"; }
    std::string WheelBetKey() const { return owedWheelKey + "_bet"; }
    std::vector<std::int64_t> StoredChestsBets() const;
    void PayWheelResult(int coins, bool) const;
    void WheelSpinStarted(int place, int gold) const;
    OwedWheelSpin OwedSpin() const { return OwedWheelSpin(owedWheelKey); }

    // What the last run left owed, as it stood before this run could add to it.
    bool wheelOwed = false;
    int chestsOwed = 0;
    /// The bets of the owed chests, the latest last; a save from before they were kept has fewer than the chests.
    std::vector<std::int64_t> chestsBets;
    std::int64_t wheelBet = 0;
    std::int64_t bonusBet = 1;
};

} // namespace palq::slot
