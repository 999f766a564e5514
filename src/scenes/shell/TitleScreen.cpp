/*
 * Builds the two screens that cover the game while it is busy: the title with its progress bar,
 * and the loading overlay with its spinners. In both, a view and a model sit on the same object
 * and are linked by shared variables. The title's model is started and ended by state changes, the
 * overlay's by the shared loading events.
 */
#include "engine/motion/Animator.hpp"
#include "engine/render/Art.hpp"
#include "game/screens/shell/LoadingOverlay.hpp"
#include "game/screens/shell/TitleFrame.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "scenes/shell/ShellParts.hpp"
#include "scenes/shell/Wiring.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr const char* kBackground = "background-title";
constexpr const char* kLogo = "logo";

SceneObject& AddSpinner(SceneObject& parent, std::string_view sprite) {
    constexpr float kSecondsPerTurn = 1.1f;
    SceneObject& spinner = AddImage(parent, sprite).Object();
    // A full turn ends in the same picture it began with, so the loop shows no jump, and the
    // linear ease keeps the speed even across the seam.
    spinner.Add<Animator>().AddState("Turn",
                                     Clip().Turn(spinner, {{0, 0}, {kSecondsPerTurn, -360, Ease::Linear}}).Looping());
    return spinner;
}

} // namespace

void PreloadTitlePicture() {
    Art::Preload(Sprite(kBackground));
    Art::Preload(Sprite(kLogo));
}

void AddTitlePicture(SceneObject& screen) {
    // The solid background catches taps, so they do not fall through to the screens behind the
    // title.
    AddImage(screen, kBackground).Solid = true;
    AddImage(screen, kLogo, {0, 320});
    AddImage(screen, "mascot-happy", {0, -340});
}

void BuildTitleScreen(const GameScene& scene) {
    constexpr Vec2 kBarAt{0, -530};
    const auto visible = MakeVariable<BoolVariable>("Title.Visible");
    SceneObject& screen = scene.AddScreen("Title", PanelDepth::kTitle);
    AddTitlePicture(screen);

    SceneObject& track = AddImage(screen, "gauge-track", kBarAt, {500, 32}).Object();
    // At 490 by 22 inside a track of 500 by 32, the bar leaves a rim of 5 on every side.
    ui::Image& bar = AddImage(screen, "gauge-fill-pink", kBarAt, {490, 22});
    bar.Fill = ui::FillMethod::Horizontal;
    ui::Label& percentage = AddLabel(screen, "", OnColor(Hue::Pink, 34), kBarAt - Vec2(0, 48));
    // The view and the model both derive from TitleProgress and need the same four references.
    // Visibility must be one variable for both, or a change made by one half would not reach the
    // other.
    const auto connect = [&](TitleProgress& half) {
        half.Visibility = visible;
        half.Progress_bar = bar;
        half.Progress_barbg = track;
        half.Porcess_txt = percentage;
    };

    auto& view = screen.Add<TitleFrameView>();
    connect(view);
    view.LoadingRatio = PerRun<ShellAssets>().LoadingRatio;

    auto& model = screen.Add<TitleFrameViewModel>();
    connect(model);
    model.StartCommand = Asset::Create<GameEvent>("Title.Start");
    model.EndCommand = Asset::Create<GameEvent>("Title.End");
    // The title is started and ended through events of its own, raised when the state machine
    // enters Loading and LoadingCompleted.
    WhenEntering(scene.wiring, GameStates::Loading, Raising(model.StartCommand));
    WhenEntering(scene.wiring, GameStates::LoadingCompleted, Raising(model.EndCommand));
}

// Its depth of 1100 lies above the popups and message boxes but below the title at 1200, which
// therefore hides it.
void BuildLoadingOverlay(const GameScene& scene) {
    SceneObject& screen = scene.AddScreen("Loading", PanelDepth::kLoading);
    auto& model = screen.Add<LoadingViewModel>();
    model.Visibility = MakeVariable<BoolVariable>("Loading.Visible");
    model.LoadingShape = MakeVariable<StringVariable>("Loading.Shape", "Icon");
    model.ActiveLoadingCommand = PerRun<ShellAssets>().ShowLoading;
    model.SetLoadingShapeCommand = PerRun<ShellAssets>().SetLoadingShape;

    auto& view = screen.Add<LoadingView>();
    view.Visibility = model.Visibility;
    view.LoadingShape = model.LoadingShape;
    // The pictures hang from a child group, so they can be switched off while the object with the
    // model and the view stays active.
    view.root = AddGroup(screen, "Overlay");
    AddDimmer(*view.root);
    view.loading1 = AddSpinner(*view.root, "spinner");
    view.loading2 = AddSpinner(*view.root, "spinner-candy");
}

} // namespace palq
