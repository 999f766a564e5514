/*
 * Builds the first scene of the game: the maker's mark, the application loader, the debug console
 * and the boot loader. The parts don't call one another directly but are joined by the events in
 * StartupAssets. The start of the splash leads to Splash::SplashEnd, and the splash's end event
 * leads to ApplicationLoader::Load.
 */
#include "engine/render/Art.hpp"
#include "engine/render/Screen.hpp"
#include "game/core/boot/ApplicationLoader.hpp"
#include "game/core/boot/BootLoader.hpp"
#include "game/core/boot/Splash.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "scenes/boot/StartupScenes.hpp"
#include "scenes/devtools/DevTools.hpp"
#include "scenes/shell/ShellParts.hpp"
#include "scenes/shell/Wiring.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

constexpr const char* kMark = "maker-mark";

Splash& AddSplash(SceneObject& root) {
    constexpr float kMarkSeconds = 0.5f;
    const auto& startup = PerRun<StartupAssets>();
    SceneObject& stage = theme::AddStage(root, "Splash", 0).root;

    auto& splash = stage.Add<Splash>();
    splash.OnSplashStartEvent = startup.SplashStart;
    splash.OnSplashEndEvent = startup.SplashEnd;
    splash.BiosSettings = PerRun<SettingsAssets>().Bios;
    // The logo is the image's object paired with its time of half a second.
    splash.SystemLogo = {theme::AddImage(stage, kMark).Object(), kMarkSeconds};
    return splash;
}

} // namespace

void BuildBootScene(SceneObject& root) {
    const auto& startup = PerRun<StartupAssets>();
    Screen::SetBackdrop({.color = theme::kCream});
    // The splash's mark comes first, so that the first frame shows it.
    Art::Preload(Sprite(kMark));
    PreloadTitlePicture();

    SceneObject& wiring = root.AddChild("Wiring");
    auto& loader = wiring.Add<ApplicationLoader>();
    loader.OSSettings = PerRun<SettingsAssets>().OS;
    // The console is one of them, and there is only this one application to load.
    loader.DestoryPersistentObjects = false;
    loader.OnEnableDebugConsoleEvent = startup.EnableDebugConsole;

    Splash& splash = AddSplash(root);
    // The listeners are in place before the BootLoader is added further down, so an event that
    // follows from booting finds them.
    When(wiring, startup.SplashStart, {&splash, &Splash::SplashEnd});
    When(wiring, startup.SplashEnd, {&loader, &ApplicationLoader::Load});

    SceneObject& console = BuildDebugConsole(root);
    auto& boot = root.AddChild("BootLoader").Add<BootLoader>();
    boot.OnBootStartEvent = startup.BootStart;
    // The console listens for this same event to make itself persistent, so without it the console
    // would stay an ordinary part of this scene.
    boot.OnBootCompleteEvent = startup.BootComplete;
    boot.DebugConsole = console;
    boot.Splash = splash;
}

} // namespace palq
