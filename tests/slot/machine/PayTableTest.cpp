/*
 * Checks the windows and tools that explain a machine's pays: the grids drawn for the lines, the
 * paging between tabs and the rows of pays for each symbol. The grid and symbol tests start a
 * machine from a recipe and let the tool read its lines or pay table, then turn the objects it
 * created into short strings to compare. The paging test needs no machine and looks only at which
 * page is active.
 */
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
                    // A white cell belongs to the line, and any other colour is background. With
                    // the slash after each row, a middle line on three reels reads ".../###/.../".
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
    // Names are compared as text, so "Line10" comes before "Line2". The bottom line, third in the
    // recipe, is therefore expected as the second grid.
    Controls().linesController->Lines().at(2)->Object().SetName("Line10");
    PayTableController& window = Spawn<PayTableController>([](PayTableController& made) {
        made.payLinesGridParent = made.Object().AddChild("Grids");
        made.payLineHelperTemplate = {
            "Grid", [](SceneObject& grid) {
                PayLineHelper& helper = grid.Add<PayLineHelper>();
                // The row template adds nothing of its own; the cells become its children, which
                // is the nesting that Grids walks.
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
    // Gives the index of the first active page, or -1 if none is active.
    const auto shown = [&window] {
        for (int page = 0; page < 3; ++page) {
            if (window.tabs[page]->IsActive()) {
                return page;
            }
        }
        return -1;
    };
    // This window has no grid parent and no helper template, so the drawing of lines is turned off
    // before the refresh.
    window.createPayLinesAuto = false;
    window.RefreshWindow();
    // Stepping goes round: back from page 0 leads to 2, and forward from 2 leads to 0.
    window.PrevTab_Click();
    EXPECT_EQ(shown(), 2);
    window.NextTab_Click();
    EXPECT_EQ(shown(), 0);
    // Setting a page directly does not go round but stops at the ends: 7 gives the last page and
    // -1 the first.
    window.SetActiveTab(7);
    EXPECT_EQ(shown(), 2);
    window.SetActiveTab(-1);
    EXPECT_EQ(shown(), 0);
}

TEST_F(PayTable, ASymbolRowShowsWhatThreeFourAndFiveOfItPay) {
    MachineRecipe recipe;
    recipe.strips.assign(5, {0, 1, 2, 3, 4});
    recipe.lines = {{1, 1, 1, 1, 1}};
    // A line that goes on with the same symbol is not the pay of fewer of it.
    recipe.payTable = {PayLine({0, 0, 0, 0, 0}, 50, 0), PayLine({0, 0, 0, 0, 0}, 60, 0),
                       PayLine({0, 0, 0, -1, -1}, 5, 0), PayLine({1, 1, 1, 1, -1}, 9, 0),
                       PayLine({0, 0, 0, 0, -1}, 20, 0)};
    Start(recipe);
    const std::vector<Sprite> sprites{Sprite("item-coin"), Sprite("item-star"), Sprite("item-hammer")};
    for (std::size_t icon = 0; icon < sprites.size(); ++icon) {
        // Ties each icon id to a sprite, through which the tool finds the symbol of a row. Icon 0
        // is the coin, 1 the star and 2 the hammer.
        slot->slotIcons[icon].iconSprite = sprites[icon];
    }
    CreatePaytableSymbs& tool = Spawn<CreatePaytableSymbs>([&](CreatePaytableSymbs& made) {
        made.slotController = slot;
        made.parent = made.Object().AddChild("Rows");
        // The rows follow this order, not that of the icons, so the star comes first.
        made.sprites = {sprites[1], sprites[0], sprites[2]};
        made.rowTemplate = {"Row", [](SceneObject& row) {
                                PaytableSymb& symb = row.Add<PaytableSymb>();
                                for (Ref<ui::Label>* label : {&symb.pay5x, &symb.pay4x, &symb.pay3x}) {
                                    *label = row.AddChild("Pay").Add<ui::Label>();
                                }
                                symb.image = row.AddChild("Image").Add<ui::Image>(Sprite(), Vec2(10));
                            }};
    });
    tool.Create();
    // A second run replaces the rows rather than adding to them.
    tool.Create();
    // Lets a frame pass before the rows are collected, so that those of the first run are gone.
    Step();
    std::vector<std::string> rows;
    for (const Ref<PaytableSymb>& row : tool.parent->GetAllInChildren<PaytableSymb>()) {
        rows.push_back(fmt::format("{}|{}|{}|{}", row->image->Sprite.Name(), row->pay5x->Text, row->pay4x->Text,
                                   row->pay3x->Text));
    }
    // The coin has two lines of five, and the first in the table, 50, is shown rather than 60. The
    // star pays only for four, and a count without a line shows 0, as all three do for the hammer.
    EXPECT_THAT(rows,
                ElementsAre("item-star| - 0| - 9| - 0", "item-coin| - 50| - 20| - 5", "item-hammer| - 0| - 0| - 0"));
    // The result points into the machine's own icon list; a sprite that no icon uses gives null.
    EXPECT_EQ(CreatePaytableSymbs::GetIconBySprite(*slot, sprites[1]), &slot->slotIcons[1]);
    EXPECT_EQ(CreatePaytableSymbs::GetIconBySprite(*slot, Sprite("item-bomb")), nullptr);
}

} // namespace
} // namespace palq::slot
