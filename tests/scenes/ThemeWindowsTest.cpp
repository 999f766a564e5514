#include "engine/input/Pointer.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/Tween.hpp"
#include "game/match/hud/SmallAnimations.hpp"
#include "game/screens/map/MotionPath.hpp"
#include "scenes/theme/Layout.hpp"
#include "scenes/theme/Theme.hpp"
#include "scenes/theme/Windows.hpp"
#include "support/PointerTest.hpp"

namespace palq {
namespace {

using ThemeWindows = PointerTest;
using toolkit::GuiController;

TEST_F(ThemeWindows, EachButtonOfAMessageGivesItsOwnAnswer) {
    GuiController& gui = theme::AddWindowManager(stage);
    std::string answer;
    const auto giving = [&answer](const char* name) -> Callback<> {
        return Unowned{[&answer, name] { answer = name; }};
    };
    for (const char* name : {"Yes", "No", "Close"}) {
        gui.ShowMessageWithYesNoCloseButton("Shop", "Buy?", giving("Yes"), giving("Close"), giving("No"));
        Wait(0.4f);
        const std::vector<TapTarget> targets = Pointer::TapTargets();
        const auto button = std::ranges::find(targets, name, &TapTarget::name);
        ASSERT_NE(button, targets.end());
        Input::PostTap(button->point);
        Wait(0.4f);
        EXPECT_EQ(answer, name);
    }
}

/// A screen and, over it, a popup with a dimmer, on one stage.
class IdleHolds : public PointerTest {
protected:
    /// Past the first pass of a bob, which plays even under a dimmer.
    static constexpr float kFirstPass = 1.7f;

    static SceneObject& Bobbing(SceneObject& parent, const char* name, bool loops = true) {
        SceneObject& object = theme::AddGroup(parent, name);
        Clip bob =
            loops ? Clip().Y(object, {{0, 0}, {0.8f, 6}, {1.6f, 0}}).Looping() : Clip().Y(object, {{0, 0}, {9, 60}});
        object.Add<Animator>().AddState("Bob", bob);
        return object;
    }
    static SceneObject& Turning(SceneObject& parent) {
        SceneObject& rays = theme::AddGroup(parent, "Rays");
        rays.Add<AnimationRotator>().Speed = 40;
        return rays;
    }
    /// Along a path round and back, as the map's balloons go, or across it once.
    static SceneObject& Drifting(SceneObject& parent, const char* name, bool loops = true) {
        SceneObject& object = theme::AddGroup(parent, name);
        auto& path = object.AddChild("Path").Add<MotionPath>();
        path.controlPoints = {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 0, 0}};
        path.Rebuild();
        auto& follower = object.AddChild("Rider").Add<FollowMotionPath>();
        follower.motionPath = path;
        follower.speed = 20;
        follower.loop = loops;
        return follower.Object();
    }
    static SceneObject& Pulsing(SceneObject& parent, const char* name) {
        SceneObject& object = theme::AddGroup(parent, name);
        Tween::Scale(object, 1.2f, 0.65f).Loops(Tween::kForever, Loop::Yoyo);
        return object;
    }
    bool Moves(const SceneObject& object) {
        const auto pose = [&object] {
            return std::tuple{object.LocalPosition(), object.LocalEulerAngles(), object.LocalScale()};
        };
        const auto before = pose();
        Wait(0.3f);
        return pose() != before;
    }

    SceneObject& root = theme::AddStage(SceneObject::Create("Game"), "Screens", 2).root;
    SceneObject& map = theme::AddPanel(root, "Map", 10).Object();
    SceneObject& popup = theme::AddPanel(root, "Popup", 20).Object();
    ui::Image& dimmer = theme::AddDimmer(popup);
};

// A popup's dimmer holds what loops idly on the screens under it, such as the map's bobbing buttons, but not what
// moves once nor what loops on the popup itself; all goes on from where it stood once the popup has gone.
TEST_F(IdleHolds, WhatLoopsIdlyBehindAShownDimmerHoldsStillAndGoesOnAfter) {
    SceneObject& button = Bobbing(map, "Button");
    SceneObject& once = Bobbing(map, "Once", false);
    SceneObject& rays = Turning(map);
    SceneObject& balloon = Drifting(map, "Balloon");
    SceneObject& bird = Drifting(map, "Bird", false);
    SceneObject& mascot = Bobbing(popup, "Mascot");
    popup.SetActive(false);

    Wait(kFirstPass);
    for (const SceneObject* idle : {&button, &rays, &balloon}) {
        SCOPED_TRACE(idle->Name());
        EXPECT_TRUE(Moves(*idle));
    }
    popup.SetActive(true);
    Step();
    for (const SceneObject* held : {&button, &rays, &balloon}) {
        SCOPED_TRACE(held->Name());
        EXPECT_FALSE(Moves(*held));
    }
    EXPECT_TRUE(Moves(once));
    EXPECT_TRUE(Moves(bird));
    EXPECT_TRUE(Moves(mascot));
    const Vec3 stood = button.LocalPosition();
    const Vec3 floated = balloon.Position();
    popup.SetActive(false);
    Step();
    EXPECT_LT(glm::distance(button.LocalPosition(), stood), 0.5f);
    EXPECT_LT(glm::distance(balloon.Position(), floated), 0.5f);
    for (const SceneObject* idle : {&button, &rays, &balloon}) {
        SCOPED_TRACE(idle->Name());
        EXPECT_TRUE(Moves(*idle));
    }
}

// A dimmer holds what every stage and camera draws under it, such as the board under a match's result, with its
// endless tweens as well as its animators, and none of what is drawn over it.
TEST_F(IdleHolds, ADimmerHoldsWhatAnyStageOrCameraDrawsUnderIt) {
    SceneObject& board = SceneObject::Create("Board");
    board.AddChild("Camera").Add<Camera>().IsMain = true;
    SceneObject& backdrop = theme::AddStage(SceneObject::Create("Backdrop"), "Backdrop", 1).root;
    SceneObject& console = theme::AddStage(SceneObject::Create("Console"), "Console", 3).root;
    SceneObject& hint = Pulsing(board, "Hint");
    const std::vector<SceneObject*> under{&hint, &Bobbing(board, "Piece"), &Turning(backdrop),
                                          &Bobbing(backdrop, "Cloud"), &Pulsing(map, "Glow")};
    const std::vector<SceneObject*> over{&Pulsing(console, "Button"), &Bobbing(console, "Sign"), &Pulsing(popup, "Ok")};
    popup.SetActive(false);
    Wait(kFirstPass);

    popup.SetActive(true);
    Step();
    for (const SceneObject* object : under) {
        SCOPED_TRACE(object->Name());
        EXPECT_FALSE(Moves(*object));
    }
    for (const SceneObject* object : over) {
        SCOPED_TRACE(object->Name());
        EXPECT_TRUE(Moves(*object));
    }
    const Vec3 stood = hint.LocalScale();
    popup.SetActive(false);
    Step();
    EXPECT_LT(glm::distance(hint.LocalScale(), stood), 0.05f);
    for (const SceneObject* object : under) {
        SCOPED_TRACE(object->Name());
        EXPECT_TRUE(Moves(*object));
    }
}

// The map is hidden for a match while a popup is still over it; shown again after that, it is no longer held. Nor
// does a dimmer that is faded out hold anything, while it lasts.
TEST_F(IdleHolds, NeitherWhatWasHiddenUnderADimmerNorAFadedDimmerStaysHeld) {
    SceneObject& button = Bobbing(map, "Button");
    SceneObject& rays = Turning(map);
    Wait(kFirstPass);
    ASSERT_FALSE(Moves(button));
    map.SetActive(false);
    popup.SetActive(false);
    Step();
    map.SetActive(true);
    Wait(kFirstPass);
    EXPECT_TRUE(Moves(button));
    EXPECT_TRUE(Moves(rays));

    const float shown = std::exchange(dimmer.Color.a, 0.0f);
    popup.SetActive(true);
    Step();
    EXPECT_TRUE(Moves(button));
    EXPECT_TRUE(Moves(rays));
    dimmer.Color.a = shown;
    Step();
    EXPECT_FALSE(Moves(button));
    EXPECT_FALSE(Moves(rays));
}

TEST_F(ThemeWindows, OneLoaderServesSceneAfterScene) {
    Scenes::Register("Lobby", [](SceneObject& scene) {
        theme::AddWindowManager(theme::AddStage(scene, "UI", 1).root);
        theme::AddSceneLoader(scene);
    });
    Scenes::Load(0);
    Step();
    int loads = 0;
    for (int load = 1; load <= 2; ++load) {
        toolkit::SceneLoader::Instance->LoadScene(0, Unowned{[&loads] { ++loads; }});
        EXPECT_FALSE(GuiController::Instance->HasNoPopUp());
        Wait(2);
        EXPECT_EQ(loads, load);
        EXPECT_TRUE(GuiController::Instance->HasNoPopUp());
        EXPECT_EQ(Scenes::FindAll<toolkit::SceneLoader>().size(), 1U);
    }
}

} // namespace
} // namespace palq
