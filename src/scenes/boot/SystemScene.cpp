/*
 * Builds the scene that brings up the services: scene commands, title picture, warning box, system
 * loader, platform, sound and timers. The SystemLoader is given its settings and events here, and
 * its completion event, SystemLoaded, runs StartGameScene. That preloads the audio and raises the
 * event to add the game scene, which the SceneViewModel holds as its additive start command. The
 * title picture stays until the game enters its Loading state.
 */
#include "engine/render/Art.hpp"
#include "engine/render/Screen.hpp"
#include "game/core/boot/SceneViewModel.hpp"
#include "game/core/boot/SystemLoader.hpp"
#include "game/core/boot/WarningPopup.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/sound/SoundSystem.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "scenes/boot/StartupScenes.hpp"
#include "scenes/platform/Platform.hpp"
#include "scenes/platform/PlatformAssets.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/ShellParts.hpp"
#include "scenes/shell/Wiring.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

using namespace theme;

/// Over the camera of the game's own screens.
constexpr int kSystemCameraDepth = 20;

// The texts start empty, and the popup gets references to its message label and button label so
// that it can fill them in. Pressing the button goes to WarningPopup::RaiseConfirm.
WarningPopup& AddWarningBox(SceneObject& stage) {
    SceneObject& box = AddPanel(stage, "Warning", 1).Object();
    auto& warning = box.Add<WarningPopup>();
    constexpr Vec2 kSize{kPopupWidth, 560};
    AddDimmer(box);
    SceneObject& card = AddBiscuit(box, kSize);
    // Placed by the card's top edge: 560 / 2 + 40 = 320, which is 40 above the edge at 280, so the
    // picture overlaps the card's rim.
    AddImage(card, "mascot-sad", {0, kSize.y / 2 + 40}, {220, 220});
    warning.MessageLabel = AddLabel(card, "", OnCream(36), {0, -6}, {kSize.x - 96, 200});
    const Callback<> confirm{&warning, &WarningPopup::RaiseConfirm};
    warning.ButtonLabel = AddPillButton(card, "Confirm", Hue::Green, "", {0, -180}, confirm, {280, 96}).label;
    return warning;
}

// SoundSystem gets the shared events and settings, while SoundSystemImpl is added to the same
// object beside it. StartGameScene reaches the latter through its Instance, so the scene needs
// this object before SystemLoaded is raised.
void AddSound(SceneObject& root) {
    const auto& assets = PerRun<SoundAssets>();
    SceneObject& object = root.AddChild("Sound");
    object.Add<SoundSystemImpl>();
    auto& front = object.Add<SoundSystem>();
    front.MusicLoop = assets.MusicLoop;
    front.SfxLoop = assets.SfxLoop;
    front.PlayMusic = assets.PlayMusic;
    front.StopMusic = assets.StopMusic;
    front.PlaySfx = assets.PlaySfx;
}

// The reward times and availability flags come from the shared TimerAssets, so other code that
// asks PerRun for them works with the same objects.
void AddTimers(SceneObject& root) {
    const auto& assets = PerRun<TimerAssets>();
    auto& timers = root.AddChild("Timers").Add<TimeSystem>();
    timers.FreeRewardTime = assets.FreeRewardTime;
    timers.FreeRewardAvailable = assets.FreeRewardAvailable;
    timers.LuckyWheelRewardTime = assets.LuckyWheelTime;
    timers.LuckyWheelRewardAvailable = assets.LuckyWheelAvailable;
    timers.LuckyWheelRewardAlarmTime = assets.LuckyWheelAlarmTime;
}

// These three events carry a scene name. The application settings go along because the launch code
// has listed the game's scenes there.
void AddSceneCommands(SceneObject& wiring) {
    const auto& startup = PerRun<StartupAssets>();
    auto& scenes = wiring.Add<SceneViewModel>();
    scenes.StartSceneCommand = startup.StartScene;
    scenes.StartSceneAdditiveCommand = startup.StartSceneAdditive;
    scenes.EndSceneCommand = startup.EndScene;
    scenes.ApplicationSettings = PerRun<SettingsAssets>().Application;
}

void StartGameScene() {
    // The audio is preloaded before the request for the game scene goes out.
    SoundSystemImpl::Instance().PreLoadAudioData();
    PerRun<StartupAssets>().StartSceneAdditive->Raise(kGameScene);
}

} // namespace

void BuildSystemScene(SceneObject& root) {
    auto& startup = PerRun<StartupAssets>();
    const auto& settings = PerRun<SettingsAssets>();
    Screen::SetBackdrop({.picture = Sprite("background-title")});
    for (const char* atlas : {"ui", "board"}) {
        Art::Preload(atlas);
    }

    SceneObject& wiring = root.AddChild("Wiring");
    AddSceneCommands(wiring);
    SceneObject& stage = AddStage(root, "SystemScreens", kSystemCameraDepth).root;
    SceneObject& splash = AddPanel(stage, "Splash", 0).Object();
    AddTitlePicture(splash);
    // Stored in the shared assets, which is why startup is not const here. It has to be set before
    // the loader takes its copy of the reference below.
    startup.Warning = AddWarningBox(stage);
    When(wiring, startup.SystemLoaded, &StartGameScene);
    // The state change hides the picture, not the loading of the scene, so the title covers the
    // gap between the two.
    WhenEntering(wiring, GameStates::Loading, {&splash, [&splash] { splash.SetActive(false); }});

    // Before everything that reads the preferences, because it gives them their key prefix.
    auto& loader = root.AddChild("SystemLoader").Add<SystemLoader>();
    loader.ApplicationSettings = settings.Application;
    loader.DevelopmentSetting = settings.Development;
    loader.Settings = settings.Game;
    loader.FirebaseSetting = settings.Firebase;
    loader.UseNativeAd = PerRun<ShellAssets>().UseNativeAd;
    loader.OnLoadSystemComplete = startup.SystemLoaded;
    loader.EnableDebugConsoleEvent = startup.EnableDebugConsole;
    loader.Splash = splash;
    loader.WarningPopup = startup.Warning;

    BuildPlatform(root);
    // Read after BuildPlatform, so that the loader gets what the platform has put there. Taken
    // earlier, the reference could still be unset.
    loader.AdSystem = PerRun<PlatformAssets>().Ads;
    AddSound(root);
    AddTimers(root);
}

} // namespace palq
