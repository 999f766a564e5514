#pragma once

#include "messaging/Events.hpp"

namespace palq {

struct GameScene;
class MatchModel;

/// What the reminder of the lucky wheel's free spin and the ad reward at a level's end share with the other screens.
struct RewardOfferAssets {
    Ref<StringEvent> AlarmDisplayCommand = Asset::Create<StringEvent>("WheelAlarm.DisplayCommand");
    Ref<GameEvent> AlarmHideCommand = Asset::Create<GameEvent>("WheelAlarm.HideCommand");
    /// The toast's confirm button: to the wheel, from the level's result or from the map.
    Ref<GameEvent> GoToLuckyWheel = Asset::Create<GameEvent>("WheelAlarm.GoToLuckyWheel");

    Ref<BoolVariable> RewardVisibility = MakeVariable<BoolVariable>("InstantAdReward.Visibility");
    Ref<GameEvent> RewardUpdateCondition = Asset::Create<GameEvent>("InstantAdReward.UpdateCondition");
    Ref<GameEvent> RewardConfirm = Asset::Create<GameEvent>("InstantAdReward.Confirm");
    Ref<GameEvent> RewardWatchAd = Asset::Create<GameEvent>("InstantAdReward.RewardAd");
};

/// The toast that reminds the player of a waiting free spin after a cleared level, and the box that offers a reward for
/// an ad at a level's end. The console's "testreward" puts both into their test mode.
void BuildRewardOffers(const GameScene& scene, MatchModel& match);

} // namespace palq
