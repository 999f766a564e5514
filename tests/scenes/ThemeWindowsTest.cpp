#include "engine/input/Pointer.hpp"
#include "engine/motion/Animator.hpp"
#include "game/match/hud/SmallAnimations.hpp"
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

// A popup's dimmer holds what loops idly on the screens under it, such as the map's bobbing buttons, but not what
// moves once nor what loops on the popup itself; all goes on from where it stood once the popup has gone.
TEST_F(ThemeWindows, WhatLoopsIdlyBehindAShownDimmerHoldsStillAndGoesOnAfter) {
    SceneObject& root = theme::AddStage(SceneObject::Create("Game"), "Screens", 2).root;
    SceneObject& map = theme::AddPanel(root, "Map", 10).Object();
    SceneObject& popup = theme::AddPanel(root, "Popup", 20).Object();
    theme::AddDimmer(popup);
    const auto bobbing = [](SceneObject& parent, const char* name, bool loops) -> SceneObject& {
        SceneObject& object = theme::AddGroup(parent, name);
        Clip bob =
            loops ? Clip().Y(object, {{0, 0}, {0.8f, 6}, {1.6f, 0}}).Looping() : Clip().Y(object, {{0, 0}, {9, 60}});
        object.Add<Animator>().AddState("Bob", bob);
        return object;
    };
    SceneObject& button = bobbing(map, "Button", true);
    SceneObject& once = bobbing(map, "Once", false);
    SceneObject& rays = theme::AddGroup(map, "Rays");
    rays.Add<AnimationRotator>().Speed = 40;
    SceneObject& mascot = bobbing(popup, "Mascot", true);
    popup.SetActive(false);

    const auto moves = [&](const SceneObject& object) {
        const std::pair before{object.LocalPosition(), object.LocalEulerAngles()};
        Wait(0.3f);
        return std::pair{object.LocalPosition(), object.LocalEulerAngles()} != before;
    };
    EXPECT_TRUE(moves(button));
    EXPECT_TRUE(moves(rays));
    popup.SetActive(true);
    Step();
    for (const SceneObject* held : {&button, &rays}) {
        SCOPED_TRACE(held->Name());
        EXPECT_FALSE(moves(*held));
    }
    EXPECT_TRUE(moves(once));
    EXPECT_TRUE(moves(mascot));
    const Vec3 stood = button.LocalPosition();
    popup.SetActive(false);
    Step();
    EXPECT_LT(glm::distance(button.LocalPosition(), stood), 0.5f);
    EXPECT_TRUE(moves(button));
    EXPECT_TRUE(moves(rays));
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
