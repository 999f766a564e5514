#pragma once

#include "engine/core/Enum.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/ui/Grid.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/screens/popups/BasePopup.hpp"

namespace palq {

/// How the ad button names the extra gold: as "x2", or as the amount.
PALQ_ENUM(DailyRewardGoldByAdsFormat, MultipleValue, IncreaseValue);

/// Draws the day's reward, and offers an ad that doubles it. Whoever claims the reward credits it.
class DailyRewardPopup : public BasePopup {
public:
    static constexpr int kGold = 0;
    static constexpr int kPowerItem = 1;

    // Set by the scene.
    palq::DailyRewardGoldByAdsFormat DailyRewardGoldByAdsFormat = palq::DailyRewardGoldByAdsFormat::IncreaseValue;
    Ref<ui::Image> DailyRewardSpr;
    Ref<ui::Image> DailyRewardCoinSpr;
    Ref<ui::Label> DailyRewardLabel;
    /// Shown once the reward has been doubled.
    Ref<ui::Image> RewardCover;
    Ref<ui::Grid> RewardGrid;
    Ref<ui::Label> AdsRewardText;
    Ref<SceneObject> AdsRewardButton;
    Ref<ui::Label> title;
    Ref<ui::Label> button;
    Ref<ParticleSystem> SplashCoinEffect;

    // What was drawn, until the next opening.
    int DailyRewardType = kGold;
    int DailyRewardCount = 0;
    /// A PowerItemType.
    int itemtype = 0;

    void Init() override;
    void DailyRewardSetting();
    void OnClickAddReward();
    void BackButtonClick() override;

private:
    void ShowPowerItem(int kind);
    void ShowGold(int amount);
    void ShowAdButton(bool shown) const;
    void OfferAd() const;
    Routine OfferAdWhenReady();
    void DoubleReward();
};

} // namespace palq
