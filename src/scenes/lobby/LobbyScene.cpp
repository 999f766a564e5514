/*
 * Builds the lobby over the world map and ties both to the game's states. The HUD view, its model
 * and the lobby model are handed the same variables and events from the per-run asset structs, so
 * a change made by one reaches the others without a direct call. LobbyDirector conducts them: a
 * state change calls Enter, EnterTournament or Leave, which raise the map's commands before the
 * lobby's and the HUD's. Platform services feed in from the side, either through the HUD view, the
 * director's Reload or the shared Resize event.
 */
#include "scenes/lobby/LobbyScene.hpp"

#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/platform/store/GpcReviewRequester.hpp"
#include "game/platform/store/InAppPurchaser.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"
#include "game/screens/lobby/LobbyFrameViewModel.hpp"
#include "game/screens/lobby/LobbyViewModel.hpp"
#include "game/screens/lobby/MenuViewModel.hpp"
#include "scenes/lobby/LobbyHud.hpp"
#include "scenes/map/MapScene.hpp"
#include "scenes/platform/PlatformAssets.hpp"
#include "scenes/popups/MessageBoxes.hpp"
#include "scenes/shell/BackKey.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {
namespace {

/// Brings the map and the lobby up and takes them down together, and starts a new player's first level.
class LobbyDirector : public Component {
public:
    // BuildLobby assigns this after adding the component, so OnCreate may only register listeners
    // and must not read it.
    Ref<LobbyViewModel> Lobby;

    /// The player has come to the world map.
    void Enter() const {
        // The map comes first because its Start command reads the player's progress anew, and
        // WillStartFirstLevel judges by the resulting CurrentLevel. The notice request then has to
        // precede the lobby's Start. A new player about to be sent into level 1 gets false, so no
        // popup opens by itself in front of that level.
        ShowMap();
        assets.SetEnableNotice->Raise(!WillStartFirstLevel());
        assets.Start->Raise();
        ShowHud();
    }

    /// The tournament's popup stands over the lobby, which a tournament match had taken down.
    void EnterTournament() const {
        // While the map is still visible the popup was opened from the lobby, and there is nothing
        // to bring back. After a tournament match the map is hidden and all but the notice is
        // restored: SetEnableNotice is not raised, so the false sent by Leave stands until Enter.
        if (!map.Visible->Value()) {
            ShowMap();
            assets.Start->Raise();
            ShowHud();
        }
    }

    // Runs for both kinds of match and for the lucky wheel, but not for the tournament popup,
    // which needs the lobby behind it.
    void Leave() const {
        assets.SetEnableNotice->Raise(false);
        map.End->Raise();
        assets.EndHud->Raise();
    }

    /// A cloud load has replaced the player's record.
    void Reload() const {
        // Reset is raised even when the map is hidden, so that the new record is read at once. The
        // rest waits for visibility, because StartEpisode would otherwise bring up the map in the
        // middle of a match.
        map.Reset->Raise();
        if (map.Visible->Value()) {
            map.StartEpisode->Raise();
            assets.Start->Raise();
            ShowHud();
        }
    }

private:
    void OnCreate() override {
        // These variables serve as signals: writing one runs the handler. StartFirstLevel never
        // looks at the value of FirstLevelAutoStart, only at its own conditions.
        assets.FirstLevelAutoStart->PropertyChanged.Add({this, &LobbyDirector::StartFirstLevel});
        assets.BannerHeight->PropertyChanged.Add({this, &LobbyDirector::FitMapUnderBanner});
        assets.FreeRewardMessage->PropertyChanged.Add({this, &LobbyDirector::AnnounceFreeReward});
    }

    void AnnounceFreeReward() const {
        constexpr int kTextNotice = 190;
        const auto& boxes = PerRun<MessageBoxAssets>();
        boxes.SetMessageView->Raise(MessageBoxAssets::kGoldReceived);
        boxes.DisplayTitleId->Raise(kTextNotice);
        boxes.SetImage->Raise(assets.FreeRewardPicture);
        boxes.DisplayVariableMessage->Raise(assets.FreeRewardMessage);
    }

    void ShowMap() const {
        // This test must precede the commands below, since StartEpisode shows the map. It also
        // keeps the music from being started again when the player closes the tournament popup and
        // Enter runs over a visible map.
        if (!map.Visible->Value()) {
            PerRun<SoundAssets>().LoopMusic("BGM_Lobby");
        }
        map.Start->Raise();
        map.StartEpisode->Raise();
    }

    void ShowHud() const {
        const auto level = static_cast<float>(map.CurrentLevel->Value());
        // Only the packages banner depends on the level. With a threshold of 10 it is off at level
        // 9 and on at level 10. The flag is settled before StartHud is raised. The static view
        // instance must exist by now, which holds because BuildLobby adds the HUD view before the
        // director.
        for (LobbyBanner& banner : LobbyFrameView::instance->SideBanners) {
            if (banner.Name == LobbyBanner::kPackages) {
                banner.Active = level >= Lobby->GameSettings->SpecialPackageAppearanceLevel;
            }
        }
        assets.StartHud->Raise();
    }

    // A run stays a first play to its end, and so does a record that was saved to the cloud during one.
    bool WillStartFirstLevel() const {
        // Level 1 and FirstPlay can both still hold when the player returns from the first match,
        // so startedFirstLevel is what keeps the level from starting a second time.
        return !startedFirstLevel && map.CurrentLevel->Value() == 1 && Lobby->GameModel->FirstPlay->Value() &&
               Lobby->GameSettings->PlayFirstOptions.AutoStartFirstLevel;
    }

    void StartFirstLevel() {
        // The test has to come before the flag is set, or it would always fail. The flag is set
        // even if no level starts: a player who arrives at level 5 uses up the chance, and a later
        // cloud load of a level 1 record starts nothing.
        if (WillStartFirstLevel()) {
            map.PlayCurrentStage->Raise();
        }
        startedFirstLevel = true;
    }

    void FitMapUnderBanner() const {
        // Both values are written before Resize is raised, because the map's view holds these same
        // variables and must find them up to date when it lays itself out. The height is copied
        // whether or not room is to be made for it.
        map.MakesRoomForBanner->SetValue(Lobby->IsNotOverlayBannerShowing());
        map.BannerHeight->SetValue(assets.BannerHeight->Value());
        map.Resize->Raise();
    }

    const LobbyAssets& assets = PerRun<LobbyAssets>();
    const MapAssets& map = PerRun<MapAssets>();
    bool startedFirstLevel = false;
};

LobbyFrameView& AddHudView(SceneObject& screen) {
    const auto& assets = PerRun<LobbyAssets>();
    const auto& shell = PerRun<ShellAssets>();
    auto& view = screen.Add<LobbyFrameView>();
    view.Visibility = assets.HudVisible;
    view.BannerWidth = assets.BannerWidth;
    view.BannerHeight = assets.BannerHeight;
    view.GameState = shell.State;
    view.FreeRewardMessage = assets.FreeRewardMessage;
    view.UseLuckWheelReward = assets.UseLuckyWheel;
    view.UseFreeReward = assets.UseFreeReward;
    view.MyStarCount = shell.Star;
    view.MyGoldCount = shell.Gold;
    view.StarBoxCurrentStarCount = assets.StarBoxStars;
    view.StarBoxRequireStarCount = assets.StarBoxRequiredStars;
    view.LuckyWheelRewardEvent.Add(Raising(shell.EnterLuckyWheel));
    view.TournamentEvent.Add(Raising(shell.EnterTournament));
    view.AdFreeEvent.Add(Raising(assets.RequestAdFree));
    view.OSSettings = PerRun<SettingsAssets>().OS;
    view.Game = PerRun<SettingsAssets>().Game;
    view.OnFreeCoin = assets.OnFreeCoin;

    auto& model = screen.Add<LobbyFrameViewModel>();
    model.Visibility = assets.HudVisible;
    model.StartCommand = assets.StartHud;
    model.EndCommand = assets.EndHud;
    model.ChangeLanguageCommand = assets.ChangeLanguage;
    // Taken from the view, so this must stay after the assignment of view.Game above.
    model.GameSettings = view.Game;
    return view;
}

LobbyViewModel& AddLobbyModel(SceneObject& object, const GameScene& scene) {
    const auto& assets = PerRun<LobbyAssets>();
    const auto& settings = PerRun<SettingsAssets>();
    auto& lobby = object.Add<LobbyViewModel>();
    lobby.EnableNotice = assets.EnableNotice;
    lobby.CurrentLevel = assets.CurrentLevel;
    lobby.Notice = assets.Notice;
    lobby.FirstPlay = assets.FirstPlay;
    lobby.BannerWidth = assets.BannerWidth;
    lobby.BannerHeight = assets.BannerHeight;
    lobby.FirstLevelAutoStart = assets.FirstLevelAutoStart;
    lobby.StartCommand = assets.Start;
    // The same event that the HUD's AdFreeEvent raises, which is how a tap on the HUD reaches this
    // model. Anchors is left for BuildLobby to fill once the HUD has been laid out.
    lobby.RequestAdFreeCommand = assets.RequestAdFree;
    lobby.ResizeCommand = assets.Resize;
    lobby.SetEnableNoticeCommand = assets.SetEnableNotice;
    lobby.GameModel = scene.game;
    lobby.GpcReviewRequester = PerRun<PlatformAssets>().ReviewRequester;
    lobby.Customer = settings.Customer;
    lobby.OSSettings = settings.OS;
    lobby.GameSettings = settings.Game;
    lobby.DevelopmentSetting = settings.Development;
    lobby.uiRoot = scene.ui.Get<ui::Root>();
    return lobby;
}

void FollowStates(SceneObject& wiring, LobbyDirector& director) {
    using enum GameStates;
    WhenStateIs(wiring, World, {&director, &LobbyDirector::Enter});
    WhenStateIs(wiring, Tournament, {&director, &LobbyDirector::EnterTournament});
    for (const GameStates elsewhere : {WorldMatch, TournamentMatch, LuckyWheel}) {
        WhenStateIs(wiring, elsewhere, {&director, &LobbyDirector::Leave});
    }
    When(wiring, PerRun<LobbyAssets>().ChangeLanguage, {PerRun<MapAssets>().ChangeLanguage, &GameEvent::Raise});
}

void ConnectPlatform(SceneObject& wiring, LobbyFrameView& view, LobbyDirector& director) {
    const auto& platform = PerRun<PlatformAssets>();
    // Shared by the ad-free grant and the banner's loading, as either changes the room that the
    // lobby has.
    const Callback<> resize = Raising(PerRun<LobbyAssets>().Resize);
    // Assigned rather than added, so this replaces any earlier receiver, unlike the listeners
    // below.
    platform.Ads->RefreshRewardButtons = {&view, &LobbyFrameView::SetupRewards};
    platform.PlayGames->Game.RefreshScreens.Add({&director, &LobbyDirector::Reload});
    platform.Purchaser->Grant.AdsFreeShown.Add({&view, [&view] { view.ToggleAdsFreeButton(false); }});
    platform.Purchaser->Grant.AdsFreeShown.Add(resize);
    When(wiring, platform.OnBannerAdLoaded, {&view, resize});

    TimeSystem::Instance().OnLuckyWheelRewardReset.Add({&view, &LobbyFrameView::ResetLuckyWheelRewardState});
    TimeSystem::Instance().OnFreeRewardReset.Add({&view, &LobbyFrameView::ResetFreeRewardState});
}

} // namespace

void BuildLobby(const GameScene& scene) {
    SceneObject& object = scene.root.AddChild("Lobby");
    auto& menu = object.Add<MenuViewModel>();
    menu.OSSettings = PerRun<SettingsAssets>().OS;
    scene.backKey.InState[GameStates::World] = {&menu, &MenuViewModel::moveToGameQuit};

    LobbyFrameView& view = AddHudView(scene.AddScreen("LobbyHud", PanelDepth::kHud));
    LobbyViewModel& lobby = AddLobbyModel(object, scene);
    lobby.Anchors = {AddLobbyHud(view, menu)};

    auto& director = object.Add<LobbyDirector>();
    // Must be set before the states are wired, since Enter and the methods it calls go through
    // Lobby.
    director.Lobby = lobby;
    FollowStates(scene.wiring, director);
    ConnectPlatform(scene.wiring, view, director);
}

} // namespace palq
