#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "game/economy/RewardVariables.hpp"
#include "messaging/BaseStateMachine.hpp"
#include "messaging/Events.hpp"

namespace palq {

class GameModel;
class GameSettings;
class MatchModel;

/// At the end of a level, offers a player who owns no boosters 100 gold and one booster of a random kind for a rewarded
/// ad. It fills the reward box, shows the ad and grants the reward, once for each offer.
class InstantAdRewardViewModel : public Component {
public:
    static constexpr int kRewardGold = 100;

    /// After every cleared or failed level, without the other conditions.
    bool TestMode = false;
    Ref<BoolVariable> Rewarded;
    Ref<BoolVariable> Visibility;
    Ref<RewardItemsVariable> RewardItems;
    Ref<RewardGoldVariable> RewardGold;
    Ref<StringVariable> Title;
    /// Empty, unless no reward came of the ad button: no ad could be shown, or it was closed before its end.
    Ref<StringVariable> Message;
    /// The placement that the ad reports.
    Ref<StringVariable> Location;
    Ref<BoolVariable> EnableAd;

    Ref<GameEvent> UpdateConditionCommand;
    /// Its text is not used.
    Ref<StringEvent> DisplayCommand;
    Ref<GameEvent> HideCommand;
    Ref<GameEvent> RewardAdCommand;
    Ref<GameEvent> ConfirmCommand;
    /// In seconds.
    Ref<FloatVariable> DisplayDelayTime;

    Ref<palq::GameSettings> GameSettings;
    Ref<IntegerVariable> BoostItemRequireLevel;
    Ref<palq::GameModel> GameModel;
    Ref<BaseStateMachine> GameStateModel;
    Ref<palq::MatchModel> MatchModel;

    void UpdateCondition();
    void OnDisplay(const std::string& message);
    void OnReward();
    void OnConfirm() { OnHide(); }
    void OnHide();

    int GetBoostItemCount() const;
    bool IsAutoImpressionAdsShowState() const;
    bool IsGoldBoxLevel() const;
    static BoostItemType GetRandomBoostItem();
    static std::string GetBoostItemSprite(BoostItemType type);
    static int GetBoostItemIndex(BoostItemType type) { return ToInt(type); }
    static int GetPowerItemIndex(PowerItemType type) { return ToInt(type); }

private:
    void OnCreate() override;
    void OnDestroy() override;

    bool IsOffered(const std::string& matchState) const;
    void OnAdRewarded();
    void OnAdClosed();
    void TellNoReward(int text) const;
    Routine TellIfUnpaid();
    Routine SetDelayedVisible(bool visible);

    /// The offer on show may still be paid; set by each display, cleared by the grant.
    bool payable = false;
    RoutineHandle showing;
};

} // namespace palq
