#include "slot/machine/MachineTest.hpp"
#include "slot/machine/paytable/PayTableController.hpp"

namespace palq::slot {
namespace {

using testing::ElementsAre;

class PayTable : public MachineTest {
protected:
    /// The cells of each grid, '#' for the line's colour, row by row from the top.
    static std::vector<std::string> Grids(const SceneObject& parent) {
        std::vector<std::string> grids;
        for (const Ref<SceneObject>& grid : parent.Children()) {
            std::string cells;
            for (const Ref<SceneObject>& row : grid->Children()) {
                for (const Ref<SceneObject>& cell : row->Children()) {
                    cells += cell->Get<ui::Image>()->Color == Color{1, 1, 1, 1} ? '#' : '.';
                }
                cells += '/';
            }
            grids.push_back(cells);
        }
        return grids;
    }
};

TEST_F(PayTable, DrawsEachLineAsAGridInTheOrderOfTheirNames) {
    MachineRecipe recipe;
    recipe.lines = {{1, 1, 1}, {0, 1, 2}, {2, 2, 2}};
    Start(recipe);
    Controls().linesController->Lines().at(2)->Object().SetName("Line10");
    PayTableController& window = Spawn<PayTableController>([](PayTableController& made) {
        made.payLinesGridParent = made.Object().AddChild("Grids");
        made.payLineHelperTemplate = {
            "Grid", [](SceneObject& grid) {
                PayLineHelper& helper = grid.Add<PayLineHelper>();
                helper.Line = {"Row", [](SceneObject&) {}};
                helper.imagePanel = {"Cell", [](SceneObject& cell) { cell.Add<ui::Image>(Sprite(), Vec2(10)); }};
            }};
    });
    window.RefreshWindow();
    EXPECT_THAT(Grids(*window.payLinesGridParent), ElementsAre(".../###/.../", ".../.../###/", "#../.#./..#/"));
}

TEST_F(PayTable, TurnsItsPagesRound) {
    PayTableController& window = Spawn<PayTableController>([](PayTableController& made) {
        for (int page = 0; page < 3; ++page) {
            made.tabs.push_back(made.Object().AddChild("Page"));
        }
    });
    const auto shown = [&window] {
        for (int page = 0; page < 3; ++page) {
            if (window.tabs[page]->IsActive()) {
                return page;
            }
        }
        return -1;
    };
    window.createPayLinesAuto = false;
    window.RefreshWindow();
    window.PrevTab_Click();
    EXPECT_EQ(shown(), 2);
    window.NextTab_Click();
    EXPECT_EQ(shown(), 0);
    window.SetActiveTab(7);
    EXPECT_EQ(shown(), 2);
    window.SetActiveTab(-1);
    EXPECT_EQ(shown(), 0);
}

} // namespace
} // namespace palq::slot
