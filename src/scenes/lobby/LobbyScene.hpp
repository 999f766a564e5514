#pragma once

#include "messaging/Events.hpp"

namespace palq {

struct GameScene;

/// What the lobby and its HUD share with the other screens.
struct LobbyAssets {
    /// Raised each time the player comes to the world map, after the map's own commands.
    Ref<GameEvent> Start = Asset::Create<GameEvent>("Lobby.Start");
    /// Lays the lobby out anew for the banner.
    Ref<GameEvent> Resize = Asset::Create<GameEvent>("Lobby.Resize");
    /// Buys the ad-free product.
    Ref<GameEvent> RequestAdFree = Asset::Create<GameEvent>("Lobby.RequestAdFree");
    Ref<BoolEvent> SetEnableNotice = Asset::Create<BoolEvent>("Lobby.SetEnableNotice");
    /// A popup may open by itself. It is settled before Start is raised.
    Ref<BoolVariable> EnableNotice = MakeVariable<BoolVariable>("Lobby.EnableNotice");
    Ref<StringVariable> Notice = MakeVariable<StringVariable>("Lobby.Notice");
    Ref<IntegerVariable> CurrentLevel = MakeVariable<IntegerVariable>("Lobby.CurrentLevel");
    Ref<BoolVariable> FirstPlay = MakeVariable<BoolVariable>("Lobby.FirstPlay");
    Ref<BoolVariable> FirstLevelAutoStart = MakeVariable<BoolVariable>("Lobby.FirstLevelAutoStart");
    Ref<FloatVariable> BannerWidth = MakeVariable<FloatVariable>("Lobby.BannerWidth");
    Ref<FloatVariable> BannerHeight = MakeVariable<FloatVariable>("Lobby.BannerHeight");

    Ref<BoolVariable> HudVisible = MakeVariable<BoolVariable>("LobbyHud.Visible");
    Ref<GameEvent> StartHud = Asset::Create<GameEvent>("LobbyHud.Start");
    Ref<GameEvent> EndHud = Asset::Create<GameEvent>("LobbyHud.End");
    /// Shows the HUD, whatever the state, with its texts and the map's read anew.
    Ref<GameEvent> ChangeLanguage = Asset::Create<GameEvent>("LobbyHud.ChangeLanguage");
    Ref<BoolVariable> UseLuckyWheel = MakeVariable<BoolVariable>("LobbyHud.UseLuckyWheel", true);
    Ref<BoolVariable> UseFreeReward = MakeVariable<BoolVariable>("LobbyHud.UseFreeReward", true);
    Ref<GameEvent> OnFreeCoin = Asset::Create<GameEvent>("LobbyHud.OnFreeCoin");
    /// Announced in a message box as it is written.
    Ref<StringVariable> FreeRewardMessage = MakeVariable<StringVariable>("LobbyHud.FreeRewardMessage");
    Ref<StringVariable> FreeRewardPicture = MakeVariable<StringVariable>("LobbyHud.FreeRewardPicture", "coins-3");

    /// The star box's button appears when either of these is first written.
    Ref<IntegerVariable> StarBoxStars = MakeVariable<IntegerVariable>("StarBox.Stars");
    Ref<IntegerVariable> StarBoxRequiredStars = MakeVariable<IntegerVariable>("StarBox.RequiredStars");
    Ref<GameEvent> OpenStarBox = Asset::Create<GameEvent>("StarBox.Open");
};

/// The lobby over the world map, which must have been built, and the wiring that shows and hides the two.
void BuildLobby(const GameScene& scene);

} // namespace palq
