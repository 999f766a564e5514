/*
 * Sets up the view model behind the daily reward and the super sale and connects it to the lobby.
 * The lobby's Start event is passed on as the model's own StartCommand, which carries the lobby's
 * EnableNotice variable along, and a change of the running flag refreshes the sale icon.
 */
#include "scenes/economy/HotTimeScene.hpp"

#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/economy/HotTimeViewModel.hpp"
#include "game/flow/GameModel.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"
#include "scenes/lobby/LobbyScene.hpp"
#include "scenes/popups/RewardPopups.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {

void BuildHotTime(const GameScene& scene) {
    const auto& lobby = PerRun<LobbyAssets>();
    auto& hotTime = scene.root.AddChild("HotTime").Add<HotTimeViewModel>();
    hotTime.HotTime = MakeVariable<BoolVariable>("HotTime.Running");
    hotTime.StartCommand = Asset::Create<BoolVariableEvent>("HotTime.Start");
    hotTime.RewardCommand = PerRun<DailyRewardAssets>().Claim;
    hotTime.GameModel = scene.game;
    hotTime.DevelopmentSetting = PerRun<SettingsAssets>().Development;
    hotTime.GameSettings = PerRun<SettingsAssets>().Game;

    // On the model's own object, so that the lobby's notices have had their turn.
    When(hotTime.Object(), lobby.Start,
         {&hotTime, [&hotTime, notices = lobby.EnableNotice] { hotTime.StartCommand->Raise(notices); }});
    // The change serves as a signal: the icon's state is taken from TimeSystem's SuperSaleTime at
    // that moment, not from the variable's value.
    hotTime.HotTime->PropertyChanged.Add(
        {&hotTime,
         [] { LobbyFrameView::instance->supersaleicon->Object().SetActive(TimeSystem::Instance().SuperSaleTime); }});
}

} // namespace palq
