#pragma once

#include <vector>

#include "messaging/Events.hpp"

namespace palq {

struct GameScene;
struct MatchParts;

/// What the match's flows share with its popups.
struct FlowAssets {
    FlowAssets();

    Ref<StringVariable> MatchState = MakeVariable<StringVariable>("Flow.MatchState");
    Ref<IntegerVariable> PlayLevel = MakeVariable<IntegerVariable>("Flow.PlayLevel");
    Ref<IntegerVariable> PlayDifficult = MakeVariable<IntegerVariable>("Flow.PlayDifficult");
    /// The running match is a tournament's.
    Ref<BoolVariable> SingleAttempt = MakeVariable<BoolVariable>("Flow.SingleAttempt");
    Ref<IntegerVariable> TriggerEnoughPlayLevel;

    /// By BoostItemType.
    std::vector<Ref<BoolVariable>> BoostItemsSelected;
    std::vector<Ref<IntegerVariable>> BoostItemCounts;
    Ref<BoolVariable> BoostItemLock = MakeVariable<BoolVariable>("Flow.BoostItemLock");
    Ref<IntegerVariable> BoostItemRequireLevel;

    // What the player has chosen in a popup. Only the flow whose match is running answers.

    /// These two carry the name of a BoostItemType.
    Ref<StringEvent> ToggleBooster = Asset::Create<StringEvent>("Flow.ToggleBooster");
    Ref<StringEvent> BuyBooster = Asset::Create<StringEvent>("Flow.BuyBooster");
    Ref<GameEvent> Play = Asset::Create<GameEvent>("Flow.Play");
    /// Leaves a level that was not cleared.
    Ref<GameEvent> Abandon = Asset::Create<GameEvent>("Flow.Abandon");
    Ref<GameEvent> LeaveResult = Asset::Create<GameEvent>("Flow.LeaveResult");
    /// Leaves a level of the world map for the lucky wheel.
    Ref<GameEvent> LeaveForLuckyWheel = Asset::Create<GameEvent>("Flow.LeaveForLuckyWheel");
    Ref<GameEvent> NextLevel = Asset::Create<GameEvent>("Flow.NextLevel");
    Ref<GameEvent> Replay = Asset::Create<GameEvent>("Flow.Replay");
    Ref<GameEvent> ContinueFree = Asset::Create<GameEvent>("Flow.ContinueFree");
    Ref<GameEvent> ContinueForAd = Asset::Create<GameEvent>("Flow.ContinueForAd");
    Ref<GameEvent> ContinueForGold = Asset::Create<GameEvent>("Flow.ContinueForGold");
};

/// The flows of the world map, the preview and the tournament, and the popups before, in and after a match. It comes
/// after the match and its HUD, so that their screen is open when a level starts.
void BuildMatchFlows(const GameScene& scene, const MatchParts& parts);

} // namespace palq
