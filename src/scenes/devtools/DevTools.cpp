/*
 * Builds the developer's tools: a debug console, its commands, and a keypad that turns key
 * patterns into events. BuildDebugConsole is called by the boot scene, and BuildDevTools adds the
 * rest to the game scene. Keypad and console commands share the events in DevToolAssets, so a
 * cheat has one effect whichever way it is asked for. The keypad can also raise
 * EnableDebugConsole, which switches the console on.
 */
#include "scenes/devtools/DevTools.hpp"

#include "devtools/console/ConsoleCommandRegister.hpp"
#include "devtools/console/DebugConsole.hpp"
#include "devtools/console/DeveloperKeypadView.hpp"
#include "engine/input/Input.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "scenes/boot/StartupScenes.hpp"
#include "scenes/match/Sprays.hpp"
#include "scenes/shell/Wiring.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

using namespace theme;

// Over everything of the game's own.
constexpr int kKeypadCameraDepth = 30;
// One above the keypad, so the console covers it when both are open.
constexpr int kConsoleCameraDepth = 31;

/// settings/DeveloperKeypad.json: the keys for each action. An empty pattern switches its action off.
struct KeypadPatterns {
    // The field names are also the keys in the JSON file, through PALQ_JSON_FIELDS, so renaming
    // one means changing the file too.
    std::string DebugConsole;
    std::string CheatRainbow;
    std::string TestReward;

    PALQ_JSON_FIELDS(DebugConsole, CheatRainbow, TestReward)
};

// Switches the keypad on F1. It sits on the stage and not on the pad, so it doesn't depend on the
// pad being active and can open it again after it has been closed.
class KeypadOpener : public Component {
public:
    Ref<SceneObject> Keypad;

private:
    void OnFrame() override {
        if (Input::WentDown(Key::F1)) {
            Keypad->SetActive(!Keypad->IsActive());
        }
    }
};

ui::TextList& AddLogList(SceneObject& window) {
    constexpr Vec2 kSize{680, 620};
    ui::ScrollView& view = AddScrollView(window, "Log", {0, 250}, kSize);
    TextStyle style{.size = 20, .weight = FontWeight::Medium, .align = TextAlign::Left, .anchor = TextAnchor::Top};
    // Log lines are shown as they are written: a tag in a message is not taken as markup, and long
    // text is not made smaller to fit.
    style.markup = style.shrinkToFit = false;

    auto& list = view.Object().Add<ui::TextList>();
    list.View = view;
    // The label hangs from the top edge of the view, at 620 / 2 = 310, and has no height of its
    // own. With its top anchor the text runs downwards from there.
    list.Display = AddLabel(view.Object(), "", style, {0, kSize.y / 2}, {kSize.x, 0});
    return list;
}

// The name is the key's caption. The keypad is handed a collider and not a button, a circle with
// half the picture's size as its radius, and it also gets the stage's camera.
Collider& AddKey(SceneObject& pad, const std::string& name, Hue hue, Vec2 at) {
    SceneObject& key = AddImage(pad, SpriteName("round", hue), at).Object();
    AddLabel(key, name, OnColor(hue, 48), {0, 3});
    return key.Add<CircleCollider>(kRoundSize / 2);
}

void AddKeypad(SceneObject& root) {
    const UiStage stage = AddStage(root, "KeypadStage", kKeypadCameraDepth);
    SceneObject& pad = AddGroup(stage.root, "Keypad");
    AddCard(pad, {}, {560, 380});
    auto& keypad = pad.Add<DeveloperKeypadView>();
    keypad.Camera = stage.camera;
    // The four keys stand 124 apart and even about the middle: -186, -62, 62 and 186.
    keypad.Key1 = AddKey(pad, "1", Hue::Blue, {-186, 60});
    keypad.Key2 = AddKey(pad, "2", Hue::Blue, {-62, 60});
    keypad.Key3 = AddKey(pad, "3", Hue::Blue, {62, 60});
    keypad.Key4 = AddKey(pad, "4", Hue::Blue, {186, 60});
    keypad.TriggerKey = AddKey(pad, "OK", Hue::Green, {0, -80});
    AddRoundButton(pad, "CloseKeypad", Hue::Red, "glyph-close", {266, 176}, {&keypad, &DeveloperKeypadView::Close}, 80);
    keypad.InputParticle = Sprays(pad).Wave("fx-ring", 180, 0.3f, OutlineOf(Hue::Blue));
    // Otherwise the ring would play each time the pad is opened, with no key touched.
    keypad.InputParticle->PlayOnEnable = false;
    keypad.InputParticle->SortingOrder = 1;

    const auto patterns = Resources::LoadSettings<KeypadPatterns>("DeveloperKeypad");
    const auto& assets = PerRun<DevToolAssets>();
    // Pairs an event with the pattern that raises it. The patterns come from the settings file, so
    // they can change without touching this code.
    keypad.Executions = {
        {.RaiseEvent = PerRun<StartupAssets>().EnableDebugConsole, .EventKeyPattern = patterns.DebugConsole},
        {.RaiseEvent = assets.CheatRainbow, .EventKeyPattern = patterns.CheatRainbow},
        {.RaiseEvent = assets.TestReward, .EventKeyPattern = patterns.TestReward},
    };
    // Built active and put away at the end. KeypadOpener then finds it closed, and the first F1
    // opens it.
    pad.SetActive(false);
    stage.root.Add<KeypadOpener>().Keypad = pad;
}

} // namespace

SceneObject& BuildDebugConsole(SceneObject& root) {
    SceneObject& object = root.AddChild("DebugConsole");
    const UiStage stage = AddStage(object, "Console", kConsoleCameraDepth);
    auto& console = object.Add<DebugConsole>();
    console.Canvas = stage.camera;

    SceneObject& window = AddGroup(stage.root, "Window");
    ui::Image& shade = AddImage(window, "white-square", {0, 230}, {Screen::Size().x, 820});
    shade.Color = kDusk.WithAlpha(0.94f);
    shade.Solid = true;
    console.Lines = AddLogList(window);
    console.CommandLine = AddTextField(window, "Command", {0, -126}, 680, "Command");
    console.Window = window;
    // Only the window is hidden. The round button below hangs on the stage and not in the window,
    // so it stays there to open it.
    window.SetActive(false);
    AddRoundButton(stage.root, "Console", Hue::Purple, "glyph-list", {-326, 606}, {&console, &DebugConsole::Toggle},
                   60);

    When(object, PerRun<StartupAssets>().EnableDebugConsole, {&console, &DebugConsole::SwitchOn});
    // Waits for the boot to complete before the object is made to outlive the scene. The lambda
    // keeps a reference to the object, which is also the listener's owner.
    When(object, PerRun<StartupAssets>().BootComplete, {&object, [&object] { Scenes::MakePersistent(object); }});
    return object;
}

void BuildDevTools(const GameScene& scene) {
    const auto& assets = PerRun<DevToolAssets>();
    auto& commands = scene.root.AddChild("ConsoleCommands").Add<ConsoleCommandRegister>();
    commands.CheatRainbowEvent = assets.CheatRainbow;
    commands.TestRewardEvent = assets.TestReward;
    commands.GameSettings = PerRun<SettingsAssets>().Game;
    When(scene.wiring, assets.CheatRainbow, [] { MatchFrameViewModel::Instance->setCheatClearClick(); });

    // Without an active development option no keypad is built, and so there is no F1 opener
    // either. The console commands above are added regardless.
    if (PerRun<SettingsAssets>().Development->ActiveOption()) {
        AddKeypad(scene.root);
    }
}

} // namespace palq
