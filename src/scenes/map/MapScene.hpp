#pragma once

#include "messaging/Events.hpp"

namespace palq {

struct GameScene;

/// What the world map shares with the other screens.
struct MapAssets {
    Ref<BoolVariable> Visible = MakeVariable<BoolVariable>("Map.Visible");
    Ref<IntegerVariable> SelectLevel = MakeVariable<IntegerVariable>("Map.SelectLevel");
    Ref<IntegerVariable> CurrentLevel = MakeVariable<IntegerVariable>("Map.CurrentLevel");
    Ref<IntegerVariable> CurrentEpisode = MakeVariable<IntegerVariable>("Map.CurrentEpisode");
    /// What the episode menu last asked for.
    Ref<IntegerVariable> ChosenEpisode = MakeVariable<IntegerVariable>("Map.ChosenEpisode");
    Ref<IntegerVariable> NextLevel = MakeVariable<IntegerVariable>("Map.NextLevel");
    Ref<BoolVariable> AllClear = MakeVariable<BoolVariable>("Map.AllClear");
    Ref<BoolVariable> MakesRoomForBanner = MakeVariable<BoolVariable>("Map.MakesRoomForBanner", true);
    Ref<FloatVariable> BannerHeight = MakeVariable<FloatVariable>("Map.BannerHeight");

    /// These two read the player's progress anew; only StartEpisode shows the map.
    Ref<GameEvent> Reset = Asset::Create<GameEvent>("Map.Reset");
    Ref<GameEvent> Start = Asset::Create<GameEvent>("Map.Start");
    Ref<GameEvent> StartEpisode = Asset::Create<GameEvent>("Map.StartEpisode");
    Ref<IntegerVariableEvent> SelectEpisode = Asset::Create<IntegerVariableEvent>("Map.SelectEpisode");
    Ref<GameEvent> Resize = Asset::Create<GameEvent>("Map.Resize");
    Ref<GameEvent> End = Asset::Create<GameEvent>("Map.End");
    Ref<IntegerEvent> ScrollToLevel = Asset::Create<IntegerEvent>("Map.ScrollToLevel");
    Ref<IntegerEvent> SetSelectLevel = Asset::Create<IntegerEvent>("Map.SetSelectLevel");
    Ref<GameEvent> SelectNextLevel = Asset::Create<GameEvent>("Map.SelectNextLevel");
    Ref<GameEvent> ChangeLanguage = Asset::Create<GameEvent>("Map.ChangeLanguage");
    /// Brings the current stage into view, from whichever episode is shown.
    Ref<GameEvent> ShowCurrentStage = Asset::Create<GameEvent>("Map.ShowCurrentStage");
    /// Acts as a tap on the current stage, or on the last when all are cleared.
    Ref<GameEvent> PlayCurrentStage = Asset::Create<GameEvent>("Map.PlayCurrentStage");
};

/// The map, its episode menu and the popup of its gold boxes. The lobby shows and hides it.
void BuildWorldMap(const GameScene& scene);

} // namespace palq
