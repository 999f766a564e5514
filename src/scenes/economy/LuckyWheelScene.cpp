/*
 * Builds the lucky wheel's screen anew for each visit: backdrop, controls, turning disc, result
 * popup and the model with the rules. These parts share the variables and events of
 * LuckyWheelAssets, so a button raises an event that the model holds, and the model and the views
 * hold the same result and visibility variables. The screen hangs under a holder that outlives the
 * visits; entering the LuckyWheel state fills the holder and leaving it empties it.
 */
#include "scenes/economy/LuckyWheelScene.hpp"

#include "engine/motion/Tween.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/economy/LuckyWheelFrameView.hpp"
#include "game/economy/LuckyWheelFrameViewModel.hpp"
#include "game/economy/LuckyWheelResultView.hpp"
#include "game/economy/LuckyWheelViewModel.hpp"
#include "game/match/hud/SmallAnimations.hpp"
#include "game/screens/layout/AdsHeightController.hpp"
#include "scenes/flow/Flourishes.hpp"
#include "scenes/lobby/LobbyScene.hpp"
#include "scenes/shell/BackKey.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/Wiring.hpp"
#include "scenes/theme/Theme.hpp"
#include "scenes/wheel/FortuneWheel.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kTextOk = 10;
constexpr int kTextFree = 930003;
constexpr int kTextTitle = 960001;
constexpr int kTextSpin = 960002;
constexpr int kTextWon = 960003;
constexpr int kTextDouble = 960004;

constexpr int kWheelDepth = PanelDepth::kLuckyWheel + 1;
// The wheel takes up kWheelDepths layers from kWheelDepth on, so the controls start just past its
// last one and the result lies over both. Widening the wheel's range moves the other two along
// with it.
constexpr int kControlsDepth = kWheelDepth + kWheelDepths;
constexpr int kResultDepth = kControlsDepth + 1;
constexpr Vec2 kWheelPlace{0, 20};

struct SpinChoice {
    const char* name;
    Hue hue;
    const char* icon;
    std::string text;
    float x;
};

/// Answers with the button and its cover, a grey twin that stops the pointer.
std::pair<Ref<SceneObject>, Ref<SceneObject>> AddSpinButton(SceneObject& parent, const SpinChoice& choice,
                                                            const Ref<GameEvent>& command) {
    constexpr Vec2 kSize{300, 112};
    // The button and its cover share this group at the same spot, so hiding the group hides both.
    SceneObject& place = AddGroup(parent, "Spin", {choice.x, -470});
    const auto addPill = [&](std::string name, Hue hue, Callback<> onClick) -> ui::Button& {
        const PillButton pill = AddPillButton(place, std::move(name), hue, choice.text, {}, std::move(onClick), kSize);
        pill.AddLeadingIcon(choice.icon);
        return pill.button;
    };
    addPill(choice.name, choice.hue, Raising(command));
    // Made after the real button, with the same size, icon and text, and with an empty callback,
    // so it can take the button's place in view without raising the command.
    ui::Button& cover = addPill("Cover", Hue::Stone, {});
    cover.SetInteractable(false);
    AddGroup(cover.Object(), "Block").Add<ui::Widget>(kSize).Solid = true;
    // The order matters to the callers' std::tie: the whole group first, then the cover inside it.
    return {place, cover.Object()};
}

// Needs view.VisibleRoot to be set, as the panel is added beneath it.
void AddControls(LuckyWheelFrameView& view) {
    const auto& assets = PerRun<LuckyWheelAssets>();
    SceneObject& controls = AddPanel(*view.VisibleRoot, "Controls", kControlsDepth).Object();
    SceneObject& top = AddGroup(controls, "Top", {0, 570});
    top.Add<AdsHeightController>();
    view.GoldLabel = AddCounter(top, "item-coin", "", {-210, 0}, 200).label;
    const Callback<> leave = Raising(PerRun<ShellAssets>().Leave);
    view.ExitButton = AddRoundButton(top, "LeaveWheel", Hue::Red, "glyph-close", {292, 0}, leave, 92).button.Object();
    AddImage(top, "popup-ribbon", {0, -124});
    AddLabel(top, LocalizedText(kTextTitle), OnRibbon(56), {0, -104}, {400, 72});

    // A missing cost is shown as 0.
    const std::string cost = std::to_string(LuckyWheelViewModel::GoldSpinCost().value_or(0));
    // The free and the gold button share the place at x 164 and would overlap if both were shown;
    // each has its own visibility variable. The ad button stands opposite, at -164.
    std::tie(view.SpinFreeButton, view.SpinFreeButtonDisable) = AddSpinButton(
        controls, {"SpinFree", Hue::Green, "lucky-wheel", LocalizedText(kTextFree), 164}, assets.SpinFree);
    std::tie(view.SpinGoldButton, view.SpinGoldButtonDisable) =
        AddSpinButton(controls, {"SpinGold", Hue::Green, "item-coin", cost, 164}, assets.SpinForGold);
    std::tie(view.SpinAdButton, view.SpinAdButtonDisable) =
        AddSpinButton(controls, {"SpinAd", Hue::Blue, "glyph-video", LocalizedText(kTextSpin), -164}, assets.SpinForAd);

    const LabelledPlate status = AddTag(controls, Hue::Purple, "", {0, -574}, 520);
    view.SpinFreeStatusRoot = status.plate.Object();
    view.SpinFreeStatusLabel = status.label;
    // The status tag starts out hidden, together with its still empty label.
    view.SpinFreeStatusRoot->SetActive(false);
}

// Puts the view and its view model on one object and gives them the same Visibility variable,
// which links them. The returned view is needed by BuildScreen, which hangs the wheel under its
// VisibleRoot and sends the back key to its exit button.
LuckyWheelFrameView& AddFrame(SceneObject& screen) {
    const auto& assets = PerRun<LuckyWheelAssets>();
    auto& view = screen.Add<LuckyWheelFrameView>();
    view.Visibility = assets.Visibility;
    view.SpinState = assets.SpinState;
    view.SpinFreeStatus = assets.FreeStatus;
    view.VisibleSpinAd = assets.ShowsAdSpin;
    view.VisibleSpinFree = assets.ShowsFreeSpin;
    view.VisibleSpinGold = assets.ShowsGoldSpin;
    view.Gold = PerRun<ShellAssets>().Gold;
    view.BannerWidth = PerRun<LobbyAssets>().BannerWidth;
    view.BannerHeight = PerRun<LobbyAssets>().BannerHeight;
    view.GameSettings = PerRun<SettingsAssets>().Game;
    // Has to come before AddControls, which dereferences it.
    view.VisibleRoot = screen.AddChild("Frame");
    AddControls(view);

    auto& model = screen.Add<LuckyWheelFrameViewModel>();
    model.Visibility = assets.Visibility;
    model.StartCommand = assets.Start;
    model.EndCommand = assets.End;
    return view;
}

LuckyWheelResultView& AddResult(SceneObject& screen) {
    const auto& assets = PerRun<LuckyWheelAssets>();
    auto& result = screen.Add<LuckyWheelResultView>();
    result.SpinResultText = assets.ResultText;
    result.SpinResultImage = assets.ResultImage;
    result.SpinResultCountText = assets.ResultCount;
    result.SpinResultAd = assets.ResultOffersAd;
    result.StartCommand = assets.Start;
    result.RewardAdCommand = assets.DoublePrize;
    result.Root = AddPanel(screen, "Result", kResultDepth).Object();
    // Root is a child of the screen, so the view's own object stays active while the result is
    // hidden. The back key also reads Root's active state to learn whether a result is open.
    result.Root->SetActive(false);

    AddDimmer(*result.Root);
    // One callback serves the popup frame's close button and the OK button, so both ways out end
    // in Dismiss, as the back key does.
    const Callback<> dismiss{&result, &LuckyWheelResultView::Dismiss};
    SceneObject& body = AddPopupFrame(*result.Root, LocalizedText(kTextWon), {kPopupWidth, 760}, dismiss).body;
    AddRays(body, {0, 130}, 340);
    result.Picture = AddIcon(body, "item-coin", {0, 130}, 190);
    result.Count = AddLabel(body, "", OnColor(Hue::Pink, 60), {96, 58});
    result.Message = AddLabel(body, "", OnCream(36), {0, -38}, {450, 100});
    constexpr Vec2 kAnswerSize{340, 96};
    ui::Grid& answers = AddGrid(body, "Answers", {0, -210}, kAnswerSize + 10.0f, 1);
    const PillButton twice = AddPillButton(answers.Object(), "DoublePrize", Hue::Blue, LocalizedText(kTextDouble), {},
                                           {&result, &LuckyWheelResultView::WatchAd}, kAnswerSize);
    twice.AddLeadingIcon("glyph-video");
    result.DoubleButton = twice.button.Object();
    AddPillButton(answers.Object(), "TakePrize", Hue::Green, LocalizedText(kTextOk), {}, dismiss, kAnswerSize);

    // Lays the answers out again at each showing, since the view holds the DoublePrize button and
    // the set of answers may differ from one result to the next.
    result.OnShown.Add({&answers, &ui::Grid::Reposition});
    // The scale is put back to 0.6 first, or a second showing would start at full size and have
    // nothing to grow. OutBack runs a little past 1 before it settles, within 0.28 seconds.
    result.OnShown.Add({&body, [&body] {
                            body.SetLocalScale(0.6f);
                            Tween::Scale(body, 1, 0.28f).Ease(Ease::OutBack);
                        }});
    return result;
}

// Joins the model to the variables and events that the frame and the result were given. A
// different variable on one side would compile, but the two sides would no longer hear of each
// other.
void AddRules(SceneObject& screen, wheel::WheelController& wheel) {
    const auto& assets = PerRun<LuckyWheelAssets>();
    auto& model = screen.Add<LuckyWheelViewModel>();
    // Read once as a plain number, unlike the shared variables below, so a later change reaches
    // the model on the next visit.
    model.CameraSize = PerRun<SettingsAssets>().Application->Value().CameraSize;
    model.SpinResultText = assets.ResultText;
    model.SpinResultImage = assets.ResultImage;
    model.SpinResultCountText = assets.ResultCount;
    model.SpinFreeStatus = assets.FreeStatus;
    model.SpinResultAd = assets.ResultOffersAd;
    model.VisibleSpinGold = assets.ShowsGoldSpin;
    model.VisibleSpinFree = assets.ShowsFreeSpin;
    model.VisibleSpinAd = assets.ShowsAdSpin;
    model.SpinState = assets.SpinState;
    model.Visibility = assets.Visibility;
    model.StartCommand = assets.Start;
    model.EndCommand = assets.End;
    model.SpinFreeCommand = assets.SpinFree;
    model.SpinAdCommand = assets.SpinForAd;
    model.SpinGoldCommand = assets.SpinForGold;
    model.RewardAdCommand = assets.DoublePrize;
    model.Gold = PerRun<ShellAssets>().Gold;
    model.WheelController = wheel;
    model.SetGoldEvent = PerRun<ShellAssets>().SetGold;
    model.GameSettings = PerRun<SettingsAssets>().Game;
    model.UseGoldSpin = assets.UseGoldSpin;
}

// Each step of the rays repaints most of the screen, under the turning disc too, which is then shown on steps of its
// own: the rays wait while it turns, the player's eyes on it, and turn on from where they stood.
void HoldWhileTurning(ui::Image& rays, wheel::WheelController& wheel) {
    // The rays must already carry an AnimationRotator, as it is used without a check. An empty Ref
    // to the wheel answers false, which lets the rays turn on.
    rays.Object().Get<AnimationRotator>()->HoldsWhile = [turning = Ref(wheel)] {
        return turning && turning->IsSpinning();
    };
}

// The order follows from what each step needs: the wheel hangs under the frame's VisibleRoot, and
// the rays' hold and the rules need the finished wheel.
void BuildScreen(SceneObject& screen) {
    AddImage(screen, "background-3").Solid = true;
    ui::Image& rays = AddRays(screen, kWheelPlace, 1100);
    const LuckyWheelFrameView& view = AddFrame(screen);
    wheel::WheelController& wheel =
        BuildFortuneWheel(AddGroup(*view.VisibleRoot, "Wheel", kWheelPlace), {.depth = kWheelDepth});
    HoldWhileTurning(rays, wheel);
    // A function and not a value, so that the sound setting is looked up when the wheel asks for
    // it.
    wheel.SoundSwitch = [] { return SoundSystemImpl::Instance().isSfx; };
    const LuckyWheelResultView& result = AddResult(screen);
    AddRules(screen, wheel);

    // An open result comes first, so one press does not both dismiss it and leave. Otherwise the
    // press goes through the exit button itself, which keeps its callback and its interactable
    // state as the one rule for leaving.
    const auto goBack = [&view, &result] {
        if (result.Root->IsActive()) {
            result.Dismiss();
        } else if (const Ref<ui::Button> exit = view.ExitButton->Get<ui::Button>(); exit->IsInteractable()) {
            exit->Clicked();
        }
    };
    When(screen, PerRun<LuckyWheelAssets>().Back, {&screen, goBack});
}

} // namespace

void BuildLuckyWheel(const GameScene& scene) {
    SceneObject& holder = scene.AddScreen("LuckyWheelScreen", PanelDepth::kLuckyWheel);
    // The template keeps just the recipe; BuildScreen runs when a copy is made under the holder,
    // so each visit starts with fresh views and a fresh model.
    const auto open = [&holder, screen = Template("Visit", &BuildScreen)] { screen.Instantiate(holder); };
    const auto close = [&holder] {
        for (const Ref<SceneObject>& screen : holder.Children()) {
            // Switched off first, so that the screen is gone from view even if the destruction
            // itself takes effect later.
            screen->SetActive(false);
            screen->Destroy();
        }
    };
    WhenEntering(scene.wiring, GameStates::LuckyWheel, {&holder, open});
    WhenLeaving(scene.wiring, GameStates::LuckyWheel, {&holder, close});
    // Wired once for all visits: the key raises a shared event, and the screen of the current
    // visit listens to it.
    scene.backKey.InState[GameStates::LuckyWheel] = Raising(PerRun<LuckyWheelAssets>().Back);
}

} // namespace palq
