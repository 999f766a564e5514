#pragma once

#include "messaging/Events.hpp"

namespace palq {

struct GameScene;

/// What the parts of the lucky wheel's screen share.
struct LuckyWheelAssets {
    Ref<BoolVariable> Visibility = MakeVariable<BoolVariable>("LuckyWheel.Visibility");
    Ref<StringVariable> SpinState = MakeVariable<StringVariable>("LuckyWheel.SpinState");
    Ref<StringVariable> FreeStatus = MakeVariable<StringVariable>("LuckyWheel.FreeStatus");
    Ref<BoolVariable> ShowsFreeSpin = MakeVariable<BoolVariable>("LuckyWheel.ShowsFreeSpin", true);
    Ref<BoolVariable> ShowsAdSpin = MakeVariable<BoolVariable>("LuckyWheel.ShowsAdSpin", true);
    Ref<BoolVariable> ShowsGoldSpin = MakeVariable<BoolVariable>("LuckyWheel.ShowsGoldSpin");
    Ref<BoolVariable> UseGoldSpin = MakeVariable<BoolVariable>("LuckyWheel.UseGoldSpin", true);
    Ref<StringVariable> ResultText = MakeVariable<StringVariable>("LuckyWheel.ResultText");
    Ref<StringVariable> ResultImage = MakeVariable<StringVariable>("LuckyWheel.ResultImage");
    Ref<StringVariable> ResultCount = MakeVariable<StringVariable>("LuckyWheel.ResultCount");
    Ref<BoolVariable> ResultOffersAd = MakeVariable<BoolVariable>("LuckyWheel.ResultOffersAd");

    Ref<GameEvent> Start = Asset::Create<GameEvent>("LuckyWheel.Start");
    Ref<GameEvent> End = Asset::Create<GameEvent>("LuckyWheel.End");
    Ref<GameEvent> SpinFree = Asset::Create<GameEvent>("LuckyWheel.SpinFree");
    Ref<GameEvent> SpinForAd = Asset::Create<GameEvent>("LuckyWheel.SpinForAd");
    Ref<GameEvent> SpinForGold = Asset::Create<GameEvent>("LuckyWheel.SpinForGold");
    Ref<GameEvent> DoublePrize = Asset::Create<GameEvent>("LuckyWheel.DoublePrize");
    /// The back key: dismisses a result, or else leaves if the wheel is at rest.
    Ref<GameEvent> Back = Asset::Create<GameEvent>("LuckyWheel.Back");
};

/// The lucky wheel's screen, which is made on entering its state and destroyed on leaving it.
void BuildLuckyWheel(const GameScene& scene);

} // namespace palq
