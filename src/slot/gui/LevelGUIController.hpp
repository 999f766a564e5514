#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Statics.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/Label.hpp"
#include "toolkit/sliders/PSlider.hpp"

namespace palq::slot {

/// Shows the wallet's level and the progress towards the next, and offers the reward of each level gained, once.
class LevelGUIController : public Component {
public:
    /// Set by the scene; each may be left out.
    Ref<ui::Label> LevelNumberText;
    Ref<toolkit::PSlider> progressSlider;
    /// A message window: its caption gets the reward and its message the new level.
    Template LevelUpCongratulationTemplate;
    std::string levelNumberPrefix;

    void RefreshLevel();
    void ChangeLevelHandler(int newLevel, std::int64_t reward, bool useLevelReward);
    void ChangeLevelProgressHandler(float progress);
    void ShowLevelRewardPopUp(int newLevel, std::int64_t reward) const;

private:
    static constexpr float kProgressSeconds = 0.3f;

    void OnStart() override;
    void OnDestroy() override;
    Routine Connect();
    /// Offers what was gained while no display was there to see it, as in a scene that had none.
    void OfferMissedLevels() const;
    void ShowProgress(float shown);

    int levelTweenId = 0;
    float levelxp = 0;
    float oldLevelxp = 0;

    static inline Static<bool> gameStarted;
    /// The level whose reward has been offered, for the whole run, so that the next scene does not offer it again.
    static inline Static<int> level;
};

} // namespace palq::slot
