/*
 * Builds the tutorial's overlay: a shade with holes in it, a talk box with two buttons, two arrows
 * and a tapping finger. BuildTutorial puts the view model and the view on one screen object, lets
 * them share a visibility variable and hands the view model the pieces it steers. Button presses
 * pass through the view, whose events raise the view model's commands, while HUD buttons and used
 * items report to TargetTapped. AddTutorialPin marks the objects that a step can point at.
 */
#include "engine/motion/Animator.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/layers/UIMask.hpp"
#include "game/match/tutorial/TutorialView.hpp"
#include "game/match/tutorial/TutorialViewModel.hpp"
#include "scenes/hud/HudParts.hpp"
#include "scenes/hud/HudScene.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/shell/Wiring.hpp"

namespace palq {
namespace {

using namespace theme;

/// A hole in the shade, which the spotlight shapes as its target: shade of the same colour over the hole's rim.
void BuildHole(SceneObject& object, const Ref<ui::Image>& shade) {
    object.Add<UIMask>().createBoxCollider = false;
    auto& spotlight = object.Add<TutorialSpotlight>();
    spotlight.Shade = shade->Object();
    // Captures by reference, which holds because the lambda is not kept beyond this call. The
    // parts copy the shade's colour, alpha included, and start inactive.
    const auto addShade = [&object, &shade](std::string name, const char* sprite) -> ui::Image& {
        ui::Image& part = object.AddChild(std::move(name)).Add<ui::Image>(Sprite(sprite));
        part.Color = shade->Color;
        part.Object().SetActive(false);
        return part;
    };
    spotlight.Rim = addShade("Rim", "spotlight-rim");
    // Half the width of the rim's sprite: a sprite 200 wide gives 100. The rim has to be assigned
    // first.
    spotlight.RimRadius = spotlight.Rim->Sprite.Size().x / 2;
    spotlight.Strip = addShade("Strip", "white-square");
    spotlight.OtherStrip = addShade("OtherStrip", "white-square");
}

void AddShade(SceneObject& root, TutorialViewModel& tutorial) {
    ui::Image& dimmer = AddSpotlightShade(root);
    // A hole copies this colour when it is built, so a later change to the shade would not reach
    // holes that already exist.
    dimmer.Color.a = 0.62f;
    dimmer.Masking = Masking::BehindMasks;
    dimmer.Solid = false;
    dimmer.Object().Add<TutorialShield>().Tutorial = tutorial;
    // The template outlives this call, so it keeps a Ref to the shade instead of the local
    // reference.
    tutorial.PF_Mask = {"TutorialHole",
                        [shade = Ref<ui::Image>(dimmer)](SceneObject& object) { BuildHole(object, shade); }};
}

SceneObject& AddPageButton(SceneObject& row, std::string name, Hue hue, Callback<> press) {
    ui::Button& button = AddPillButton(row, std::move(name), hue, "", {}, std::move(press), {232, 72}).button;
    // A second listener beside press, so the sound doesn't replace the button's action.
    button.Clicked.Add([] { SoundSystemImpl::Instance().PlaySfx("AFX_PropsClickButton"); });
    button.Object().SetActive(false);
    return button.Object();
}

void AddTalkBox(SceneObject& root, TutorialViewModel& tutorial, TutorialView& view) {
    SceneObject& box = AddGroup(root, "TalkBox");
    tutorial.TalkBox = box;
    // Added before the card, so its lower edge is tucked behind it: the mascot spans 60 to 260 in
    // height and the card reaches up to 110.
    tutorial.Character = AddImage(box, "mascot-happy", {0, 160}, Vec2(200)).Object();
    tutorial.CharacterRelativePositionX = 220;
    AddCard(box, {}, {660, 220});
    tutorial.TalkLabel = AddLabel(box, "", OnCream(34), {0, 14}, {590, 140});

    // Cells of 256 around buttons 232 wide leave 24 between neighbours.
    tutorial.ButtonContainer = AddGrid(box, "Buttons", {0, -104}, {256, 72});
    SceneObject& row = tutorial.ButtonContainer->Object();
    tutorial.Btn_Skip = AddPageButton(row, "TutorialSkip", Hue::Orange, {&view, &TutorialView::SkipTutorial});
    tutorial.Btn_Next = AddPageButton(row, "TutorialNext", Hue::Green, {&view, &TutorialView::EndStep});
}

/// Unturned it points right, which the tutorial's tilts are made for.
SceneObject& AddArrow(SceneObject& root, std::string name) {
    SceneObject& arrow = AddGroup(root, std::move(name));
    // The quarter turn is on the inner picture, which leaves the returned group at angle 0 for the
    // tutorial to tilt.
    AddImage(arrow, "tutorial-arrow", {}, Vec2(92)).Object().SetLocalEulerAngles({0, 0, 90});
    return arrow;
}

/// Has its fingertip at its origin.
SceneObject& AddFinger(SceneObject& root) {
    SceneObject& finger = AddGroup(root, "Finger");
    // The layers have separate jobs: the outer group is free to be moved, and the wrist holds the
    // tilt and the tap. The hand's offset puts the fingertip on the wrist's origin, so scaling the
    // wrist leaves the tip in place.
    SceneObject& wrist = AddGroup(finger, "Wrist");
    wrist.SetLocalEulerAngles({0, 0, 20});
    wrist.Add<Animator>().AddState("Tap", Clip().Scale(wrist, {{0, 0.85f}, {0.55f, 0.76f}, {1.1f, 0.85f}}).Looping());
    AddImage(wrist, "tutorial-hand", {13, -62});
    return finger;
}

// BuildTutorial reads the visibility and both commands back from the result, so they must be
// assigned here.
TutorialViewModel& AddViewModel(SceneObject& object) {
    auto& tutorial = object.Add<TutorialViewModel>();
    tutorial.Visibility = MakeVariable<BoolVariable>("Tutorial.Visible");
    tutorial.TutorialSetting = PerRun<SettingsAssets>().Tutorial;
    tutorial.NextCommand = Asset::Create<GameEvent>("Tutorial.Next");
    tutorial.EndCommand = Asset::Create<GameEvent>("Tutorial.End");
    tutorial.OnTutorialStartEvent = Asset::Create<GameEvent>("Tutorial.OnStart");
    tutorial.OnTutorialEndEvent = Asset::Create<GameEvent>("Tutorial.OnEnd");
    tutorial.OnTutorialSkipEvent = Asset::Create<GameEvent>("Tutorial.OnSkip");
    return tutorial;
}

} // namespace

// The pin is a component of the object it marks, so it follows that object when the layout moves
// it.
void AddTutorialPin(SceneObject& object, std::string name, float spotlightRadius) {
    auto& pin = object.Add<TutorialTargetPin>();
    pin.TargetPinName.Value = std::move(name);
    pin.SpotlightRadius = spotlightRadius;
}

void BuildTutorial(const GameScene& scene, MatchFrameViewModel& hud) {
    SceneObject& screen = scene.AddScreen("Tutorial", PanelDepth::kTutorial);
    TutorialViewModel& tutorial = AddViewModel(screen);
    auto& view = screen.Add<TutorialView>();
    view.Visibility = tutorial.Visibility;
    // The names cross over: skipping raises EndCommand, while the view's EndEvent raises
    // NextCommand.
    view.SkipTutorialEvent.Add(Raising(tutorial.EndCommand));
    view.EndEvent.Add(Raising(tutorial.NextCommand));

    // The visible parts hang under this child and the two components stay on the screen, so hiding
    // the root doesn't switch the components off.
    SceneObject& root = AddGroup(screen, "Overlay");
    tutorial.Root = root;
    // Comes first so that the talk box, arrows and finger, being later siblings, are drawn over
    // the shade.
    AddShade(root, tutorial);
    AddTalkBox(root, tutorial, view);
    tutorial.Arrow = AddArrow(root, "Arrow");
    tutorial.BoardArrow = AddArrow(root, "BoardArrow");
    tutorial.Finger = AddFinger(root);

    // The event carries the pressed button and passes it to TargetTapped. An item used on the
    // board reaches the same method through the HUD's own event.
    When(scene.wiring, PerRun<HudAssets>().Menu, {&tutorial, &TutorialViewModel::TargetTapped});
    hud.OnCashItemUsed.Add({&tutorial, &TutorialViewModel::TargetTapped});
}

} // namespace palq
