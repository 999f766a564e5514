/*
 * Holds the variables and events through which the screens, models and platform parts talk to each
 * other. A variable keeps a value that can be read at any time; an event is raised and answered by
 * its listeners. Builders fetch these structs with PerRun and hand the members on to their
 * components, so two components are linked by being given the same member. The default
 * initialisers create every asset together with its struct.
 */
#pragma once

#include <string>

#include "game/flow/GameStateModel.hpp"
#include "messaging/Events.hpp"

namespace palq {

/// What every screen of the game shares: the application's state and its commands, and the wallet.
struct ShellAssets {
    // The state model has its own three variables, apart from the `Game` ones below, which the
    // back key and the state triggers read. Its State begins at Start; the other two are given no
    // starting text here.
    Ref<GameStateModel> States = Asset::Create<GameStateModel>("GameStates", [](GameStateModel& states) {
        states.State = MakeVariable<StringVariable>("GameStates.State", ToString(GameStates::Start));
        states.OldState = MakeVariable<StringVariable>("GameStates.OldState");
        states.SuperState = MakeVariable<StringVariable>("GameStates.SuperState");
    });
    // Holds the text of a GameStates value. BackKey parses it back into the enum and WhenStateIs
    // compares it whole, so nothing else may be added to the text.
    Ref<StringVariable> State = MakeVariable<StringVariable>("Game.State");
    Ref<StringVariable> SuperState = MakeVariable<StringVariable>("Game.SuperState");
    // Holds a state's text followed by ".Entry" or ".Exit". WhenEntering and WhenLeaving compare
    // the whole text, so a change to this form has to be made there as well.
    Ref<StringVariable> StateAction = MakeVariable<StringVariable>("Game.StateAction");
    // Shared by GameViewModel and the title's view, which is how loading progress gets to the
    // title screen.
    Ref<FloatVariable> LoadingRatio = MakeVariable<FloatVariable>("Game.LoadingRatio");

    Ref<IntegerVariableEvent> StartMatch = Asset::Create<IntegerVariableEvent>("Game.StartMatch");
    Ref<GameEvent> EndMatch = Asset::Create<GameEvent>("Game.EndMatch");
    Ref<GameEvent> ResetMatch = Asset::Create<GameEvent>("Game.ResetMatch");
    Ref<GameEvent> ExitMatch = Asset::Create<GameEvent>("Game.ExitMatch");
    Ref<IntegerVariableEvent> MoveMatch = Asset::Create<IntegerVariableEvent>("Game.MoveMatch");
    Ref<GameEvent> ContinueMatch = Asset::Create<GameEvent>("Game.ContinueMatch");
    Ref<GameEvent> EnterTournament = Asset::Create<GameEvent>("Game.EnterTournament");
    Ref<GameEvent> EnterLuckyWheel = Asset::Create<GameEvent>("Game.EnterLuckyWheel");
    Ref<GameEvent> EnterEpisode = Asset::Create<GameEvent>("Game.EnterEpisode");
    /// In the lobby and in a match of the world map, this quits the application.
    Ref<GameEvent> Leave = Asset::Create<GameEvent>("Game.Leave");
    Ref<GameEvent> Quit = Asset::Create<GameEvent>("Game.Quit");

    Ref<BoolEvent> SetInputActive = Asset::Create<BoolEvent>("Game.SetInputActive");
    // Carries whether the overlay is wanted: true to show it, false to take it away.
    Ref<BoolEvent> ShowLoading = Asset::Create<BoolEvent>("Loading.Show");
    Ref<StringEvent> SetLoadingShape = Asset::Create<StringEvent>("Loading.SetShape");

    Ref<IntegerVariable> Gold = MakeVariable<IntegerVariable>("Player.Gold");
    Ref<IntegerVariable> Star = MakeVariable<IntegerVariable>("Player.Star");
    Ref<BoolVariable> AdFree = MakeVariable<BoolVariable>("Player.AdFree");
    Ref<BoolVariable> MyGamesBanner = MakeVariable<BoolVariable>("Player.MyGamesBanner");
    Ref<BoolVariable> FirstPlay = MakeVariable<BoolVariable>("Player.FirstPlay");
    Ref<IntegerEvent> SetGold = Asset::Create<IntegerEvent>("Player.SetGold");
    // Starts as true, while the player's flags above are given no starting value here.
    Ref<BoolVariable> UseNativeAd = MakeVariable<BoolVariable>("Ads.UseNative", true);
};

// AddPopupManager hands all of these to the popup manager. Start and Close ask it to do something,
// while the three events that carry a slot tell others what happened to that popup.
struct PopupAssets {
    Ref<GameEvent> Start = Asset::Create<GameEvent>("Popups.Start");
    Ref<GameEvent> Close = Asset::Create<GameEvent>("Popups.Close");
    Ref<StringVariable> State = MakeVariable<StringVariable>("Popups.State");
    /// Each carries a slot.
    Ref<IntegerEvent> OnOpen = Asset::Create<IntegerEvent>("Popups.OnOpen");
    Ref<IntegerEvent> OnStart = Asset::Create<IntegerEvent>("Popups.OnStart");
    Ref<IntegerEvent> OnClose = Asset::Create<IntegerEvent>("Popups.OnClose");
};

// The free reward and the lucky wheel each have a time and a flag that says whether they are
// available. The wheel has a second time, for its alarm.
struct TimerAssets {
    Ref<LongVariable> FreeRewardTime = MakeVariable<LongVariable>("Timers.FreeRewardTime");
    Ref<BoolVariable> FreeRewardAvailable = MakeVariable<BoolVariable>("Timers.FreeRewardAvailable");
    Ref<LongVariable> LuckyWheelTime = MakeVariable<LongVariable>("Timers.LuckyWheelTime");
    Ref<BoolVariable> LuckyWheelAvailable = MakeVariable<BoolVariable>("Timers.LuckyWheelAvailable");
    Ref<LongVariable> LuckyWheelAlarmTime = MakeVariable<LongVariable>("Timers.LuckyWheelAlarmTime");
};

// Sounds are asked for by clip name through events, and the loop flags are kept apart from them as
// variables.
struct SoundAssets {
    Ref<BoolVariable> MusicLoop = MakeVariable<BoolVariable>("Sound.MusicLoop");
    Ref<BoolVariable> SfxLoop = MakeVariable<BoolVariable>("Sound.SfxLoop");
    Ref<StringEvent> PlayMusic = Asset::Create<StringEvent>("Sound.PlayMusic");
    Ref<BoolEvent> StopMusic = Asset::Create<BoolEvent>("Sound.StopMusic");
    Ref<StringEvent> PlaySfx = Asset::Create<StringEvent>("Sound.PlaySfx");

    void LoopMusic(const std::string& clip) const {
        // The flag is set before the event is raised, so a listener that reads it while answering
        // finds it already true. It stays true afterwards, also for music started directly through
        // PlayMusic.
        MusicLoop->SetValue(true);
        PlayMusic->Raise(clip);
    }
};

} // namespace palq
