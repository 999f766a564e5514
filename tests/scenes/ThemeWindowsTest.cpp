#include "engine/input/Pointer.hpp"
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
