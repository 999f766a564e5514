#pragma once

#include <string>
#include <vector>

#include "engine/ui/Grid.hpp"
#include "engine/ui/Image.hpp"
#include "game/economy/GoldCountingPopup.hpp"
#include "messaging/Variables.hpp"
#include "wheel/ItemKinds.hpp"

namespace palq {

class ShopItemAdFree;

/// Sells coins and the end of the ads, and gives a few coins for watching one.
class ShopPopup : public GoldCountingPopup {
public:
    Ref<BoolVariable> UseFreeReward;
    Ref<SceneObject> FreeReward;
    Ref<SceneObject> LuckyWheelReward;
    Ref<StringVariable> FreeRewardMessage;
    /// Five ShopItems and a ShopItemAdFree.
    Ref<ui::Grid> m_Grid;
    Ref<StringVariable> GameState;
    std::vector<GameStates> FreeSpinActiveStates;
    Ref<ui::Label> titletxt;
    Ref<ui::Label> m_nowgold;
    /// The flying coins whose end a count-up takes over.
    Ref<ui::Image> buycoin;
    Ref<ui::Label> FreeCoinTime;
    /// Covers the free coins' button while they cannot be taken.
    Ref<SceneObject> FreeCoinBlock;
    Ref<SceneObject> btn_Restore;

    void Init() override;
    void GridSetting() const;
    void ShopPopSetting() const { GridSetting(); }
    void RestoreSetting() const;
    void RestoreAction() const {}

    void LuckyWheelRewardSetting(bool enable) const;
    void FreeRewardSetting(bool enable);
    void freecoinclick();
    void freecoinlistclick() const;

    /// Pays at once, whether the shop is open or not.
    void GoldSetting(int rewardmoney);
    void AddMyGold();

    void ExitClick() const;
    void BackButtonClick() override { ExitClick(); }

    static BoostItemType ConvertToBoostItemType(std::string_view name);
    static PowerItemType ConvertToPowerItemType(std::string_view name);

private:
    ShopItemAdFree& AdFreeCell() const;
    Routine UpdateFreeRewardTime();
    void VideoRewardResultSetting() const { FreeCoinTime->Object().SetActive(true); }
    void AdsRewardResult();
    void UpdateFreeRewardState(std::string time);

    RoutineHandle countdown;
};

} // namespace palq
