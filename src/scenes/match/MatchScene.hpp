#pragma once

#include "messaging/Events.hpp"

namespace palq {

class MatchModel;
struct GameScene;

/// What the match shares with the HUD and with the flows that start and end it.
struct MatchAssets {
    /// The match screen opens and closes. It must be open before a level is started.
    Ref<GameEvent> Show = Asset::Create<GameEvent>("Match.Show");
    Ref<GameEvent> Hide = Asset::Create<GameEvent>("Match.Hide");

    /// The name of the MatchState.
    Ref<StringVariable> State = MakeVariable<StringVariable>("Match.State");
    Ref<GameEvent> OnStartStage = Asset::Create<GameEvent>("Match.OnStartStage");
    Ref<GameEvent> OnStart = Asset::Create<GameEvent>("Match.OnStart");
    Ref<GameEvent> OnEnd = Asset::Create<GameEvent>("Match.OnEnd");
    /// Loses all its listeners at the end of each match; wiring follows `State` instead.
    Ref<GameEvent> OnChangeState = Asset::Create<GameEvent>("Match.OnChangeState");
    Ref<GameEvent> OnStartBonusTime = Asset::Create<GameEvent>("Match.OnStartBonusTime");
    Ref<GameEvent> OnStartBonusBrustItems = Asset::Create<GameEvent>("Match.OnStartBonusBrustItems");
    Ref<GameEvent> OnDangerModerate = Asset::Create<GameEvent>("Match.OnDangerModerate");
    Ref<GameEvent> OnDangerHigh = Asset::Create<GameEvent>("Match.OnDangerHigh");
    Ref<GameEvent> OnDangerExtreme = Asset::Create<GameEvent>("Match.OnDangerExtreme");
    /// Carries the name of the goal's kind.
    Ref<StringEvent> OnGoalMet = Asset::Create<StringEvent>("Match.OnGoalMet");

    Ref<BoolVariable> BorderVisible = MakeVariable<BoolVariable>("Match.BorderVisible", true);
};

/// What the builders of the HUD and of the flows need of the match.
struct MatchParts {
    MatchModel& match;
    /// The cameras, the background and the board: inactive until the match screen opens.
    SceneObject& view;
    /// Has the image behind the board as its child.
    SceneObject& background;
};

/// The controller, the goals, the factories, the abilities and the effects, and the board with what lies behind it.
MatchParts BuildMatchScene(const GameScene& scene);

} // namespace palq
