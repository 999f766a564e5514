/*
 * Builds a machine's pay-table window from its data as two pages, symbols and lines, with arrow
 * buttons to turn between them. Building only lays out the frame, the headings, the notes and the
 * empty grids, and hands over templates for the repeated parts. The symbols' rows are made later,
 * when SymbolsPage starts and can reach the current slot controller. The lines' grid and its cell
 * template go to the window's PayTableController. Wilds and scatters are kept out of the rows and
 * get an icon with a note instead.
 */
#include "scenes/slot/SlotPayTable.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "scenes/slot/SlotStage.hpp"
#include "scenes/theme/Theme.hpp"
#include "scenes/theme/Windows.hpp"
#include "slot/data/MachineData.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/paytable/PayTableController.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr Vec2 kSize{1000, 620};
constexpr Vec2 kSymbolRow{400, 58};
/// Where the pays for five, four and three stand in a row, from its middle.
constexpr std::array kPayColumns{-50.0f, 45.0f, 135.0f};
/// The columns keep clear of the icing, which hangs lowest over the window's corners.
constexpr float kColumnX = 225;
constexpr Vec2 kLineCell{150, 76};
constexpr Vec2 kLineSquare{22, 16};
constexpr float kPageY = -10;

/// Fills the symbols' page once the window stands, and writes the pays as plain numbers.
class SymbolsPage : public Component {
public:
    // Both references have to be set before OnStart runs; AddSymbolsPage does so right after it
    // adds this component.
    Ref<slot::CreatePaytableSymbs> rows;
    Ref<ui::Grid> grid;

private:
    void OnStart() override {
        // The controller has to be in place before Create, which makes the rows from it.
        // CurrentSlot must therefore already be the machine whose window this is.
        rows->slotController = slot::SlotController::CurrentSlot;
        rows->Create();
        for (const Ref<slot::PaytableSymb>& row : rows->parent->GetAllInChildren<slot::PaytableSymb>()) {
            for (const Ref<ui::Label>& label : {row->pay5x, row->pay4x, row->pay3x}) {
                // A text such as " - 50" becomes "50", since the column's heading already tells
                // the count; a text without the dash stays as it is.
                label->Text = ReplaceAll(label->Text, " - ", "");
            }
        }
        // The rows joined the grid after it was set up, so it is laid out again to give them their
        // cells.
        grid->Reposition();
    }
};

// One row: a symbol at the left and three pay labels, left empty until the rows are created. The
// labels use the same column offsets as the page's headings, so both move together when
// kPayColumns changes.
Template SymbolRow() {
    return {"Symbol", [](SceneObject& root) {
                root.Add<ui::Widget>(kSymbolRow);
                auto& row = root.Add<slot::PaytableSymb>();
                AddWell(root, {}, kSymbolRow - Vec2(8, 4));
                row.image = AddIcon(root, "slot-cherry", {-kSymbolRow.x / 2 + 40, 0}, 54);
                row.pay5x = AddLabel(root, "", OnCream(26), {kPayColumns[0], 0}, {90, 34});
                row.pay4x = AddLabel(root, "", OnCream(26), {kPayColumns[1], 0}, {90, 34});
                row.pay3x = AddLabel(root, "", OnCream(26), {kPayColumns[2], 0}, {90, 34});
            }};
}

/// The wild or the scatter, which pay by rules of their own and so have no row.
void AddSpecialIcon(SceneObject& page, int id, const std::string& sprite, Vec2 at) {
    ui::Image& image = AddIcon(page, sprite, at, 64);
    auto& icon = image.Object().Add<slot::PayTableIcon>();
    icon.iconImage = image;
    // The three zeros leave the icon without pays of its own, as the note beside it explains them
    // in words.
    icon.Init(Sprite(sprite), id, 0, 0, 0);
}

void AddSymbolsPage(SceneObject& page, const slot::MachineData& machine) {
    constexpr int kPerColumn = 5;
    // The wild's and the scatter's notes sit under their columns, icon at the left, and end inside the row's width.
    constexpr float kNoteIconX = 180;
    // The note's middle lies 200 - 170 = 30 right of its column's middle, so its right side meets
    // the row's. In the left column it spans -365 to -25, and the icon, centred at -405 and 64
    // wide, ends at -373, which leaves a gap of 8.
    constexpr Vec2 kNote{340, 60};
    constexpr float kNoteTextX = kSymbolRow.x / 2 - kNote.x / 2;
    for (const float x : {-kColumnX, kColumnX}) {
        SceneObject& heading = AddGroup(page, "Heading", {x, 190});
        for (const auto& [count, at] :
             {std::pair("5 in a row", kPayColumns[0]), {"4", kPayColumns[1]}, {"3", kPayColumns[2]}}) {
            AddLabel(heading, count, Caption(22), {at, 0}, {110, 28}).Color = kCaramel;
        }
    }
    // The cell is widened from 400 to 450, twice kColumnX, so that two columns stand at -225 and
    // 225, right under their headings.
    ui::Grid& grid = AddGrid(page, "Symbols", {0, 20}, kSymbolRow + Vec2(2 * kColumnX - kSymbolRow.x, 4), 2);
    grid.Arrangement = ui::Direction::Vertical;
    // Filling runs down a column first, five symbols to each, so the two headed columns have room
    // for ten ordinary symbols.
    grid.MaxPerLine = kPerColumn;
    auto& rows = grid.Object().Add<slot::CreatePaytableSymbs>();
    rows.rowTemplate = SymbolRow();
    rows.parent = grid.Object();
    for (const slot::SlotIconData& icon : machine.slotIcons) {
        // The id counts only together with its flag: on a machine without a wild, a symbol whose
        // id happens to equal wild_id still gets an ordinary row. The same goes for the scatter.
        const bool wild = machine.useWild && icon.id == machine.wild_id;
        const bool scatter = machine.useScatter && icon.id == machine.scatter_id;
        if (!wild && !scatter) {
            rows.sprites.emplace_back(icon.iconSprite);
        }
    }
    auto& filler = page.Add<SymbolsPage>();
    filler.rows = rows;
    filler.grid = grid;

    const auto sprite = [&machine](int id) {
        return std::ranges::find(machine.slotIcons, id, &slot::SlotIconData::id)->iconSprite;
    };
    if (machine.useWild) {
        AddSpecialIcon(page, machine.wild_id, sprite(machine.wild_id), {-kColumnX - kNoteIconX, -160});
        AddLabel(page,
                 machine.useExpandingWild ? "The wild stands in for the others and takes over its reel."
                                          : "The wild stands in for the other symbols.",
                 OnCream(24, TextAlign::Left), {-kColumnX + kNoteTextX, -160}, kNote);
    }
    if (machine.useScatter) {
        AddSpecialIcon(page, machine.scatter_id, sprite(machine.scatter_id), {kColumnX - kNoteIconX, -160});
        AddLabel(page, "Scatters pay wherever they land, and bring free spins or a bonus.",
                 OnCream(24, TextAlign::Left), {kColumnX + kNoteTextX, -160}, kNote);
    }
}

// The drawing of one pay line as a grid of small squares, built from two nested templates: a row,
// and a cell within it. It captures nothing, so it can be used long after the page is built.
Template PayLineGrid() {
    return {"PayLine", [](SceneObject& root) {
                // The well is the root's own picture, since every child is a row of the grid.
                root.Add<ui::Image>(Sprite("well"), kLineCell - Vec2(10, 6));
                ui::Grid& rows = root.Add<ui::Grid>();
                rows.MaxPerLine = 1;
                rows.CellWidth = kLineSquare.x * 5;
                rows.CellHeight = kLineSquare.y + 4;
                auto& helper = root.Add<slot::PayLineHelper>();
                helper.Line = {"Row", [](SceneObject& row) {
                                   ui::Grid& cells = row.Add<ui::Grid>();
                                   // Five squares at a pitch of 24 span 118, and three rows at a
                                   // pitch of 20 span 56, which fits the well of 140 by 70.
                                   cells.CellWidth = kLineSquare.x + 2;
                                   cells.CellHeight = kLineSquare.y;
                               }};
                helper.imagePanel = {
                    "Cell", [](SceneObject& cell) { cell.Add<ui::Image>(Sprite("white-rounded"), kLineSquare); }};
            }};
}

/// How each jackpot is won, such as "Grand: exactly 5 jackpot symbols", or empty for a machine without jackpots.
std::string JackPotRules(const slot::MachineData& machine) {
    std::string rules;
    for (const slot::JackPotData& jackPot : machine.jackPots) {
        std::string symbols = "wilds";
        // Wilds are called by name only on a machine that uses them. Other symbols are named after
        // their sprite, so "slot-jackpot" reads "jackpot symbols"; renaming a sprite therefore
        // changes this text.
        if (!machine.useWild || jackPot.jp_symbol_id != machine.wild_id) {
            const auto icon = std::ranges::find(machine.slotIcons, jackPot.jp_symbol_id, &slot::SlotIconData::id);
            symbols = ReplaceAll(icon == machine.slotIcons.end() ? "" : icon->iconSprite, "slot-", "") + " symbols";
        }
        rules += fmt::format("{}{}: exactly {} {}", rules.empty() ? "" : ".   ", jackPot.jpName, jackPot.symbolsCount,
                             symbols);
    }
    // The ending is added once, after the last jackpot, as in "Mini: exactly 3 wilds.   Grand:
    // exactly 5 jackpot symbols anywhere." An empty text stays empty, which tells AddLinesPage to
    // leave the label out.
    return rules.empty() ? rules : rules + " anywhere.";
}

void AddLinesPage(SceneObject& page, slot::PayTableController& window, const slot::MachineData& machine) {
    ui::Grid& grid = AddGrid(page, "Lines", {0, 10}, kLineCell + Vec2(8, 8), 5);
    // The page draws no lines itself: the controller receives the grid as their parent and the
    // template to make them from.
    window.payLinesGridParent = grid.Object();
    window.payLineHelperTemplate = PayLineGrid();
    AddLabel(page, "Each selected line pays its best row, from the leftmost reel.", OnCream(26), {0, -205}, {800, 40});
    if (const std::string rules = JackPotRules(machine); !rules.empty()) {
        AddLabel(page, rules, OnCream(24), {0, -245}, {760, 36}).Color = kCaramel;
    }
}

void BuildPayTable(SceneObject& root, const slot::MachineData& machine) {
    auto& window = root.Add<slot::PayTableController>();
    const PopupFrame frame = BuildWindow(window, "Pays", kSize);
    SceneObject& symbols = AddGroup(frame.body, "SymbolsPage", {0, kPageY});
    AddSymbolsPage(symbols, machine);
    SceneObject& lines = AddGroup(frame.body, "LinesPage", {0, kPageY});
    AddLinesPage(lines, window, machine);
    // The pages' order here is the order of the tabs, with the symbols first.
    window.tabs = {symbols, lines};

    // The arrows hang on the frame's body and not on a page, so they stay while the pages change.
    // Their inner sides are at 395 from the middle, just clear of the jackpot rules, whose box
    // ends at 380.
    const float y = frame.content.min.y + 10;
    const RoundButton previous = AddRoundButton(frame.body, "Previous", Hue::Blue, "glyph-arrow-left", {-430, y},
                                                {&window, &slot::PayTableController::PrevTab_Click}, 70);
    AddClickSound(previous.button.Object());
    const RoundButton next = AddRoundButton(frame.body, "Next", Hue::Blue, "glyph-arrow-right", {430, y},
                                            {&window, &slot::PayTableController::NextTab_Click}, 70);
    AddClickSound(next.button.Object());
}

} // namespace

Template PayTableWindowTemplate(const slot::MachineData& machine) {
    // The machine's data is copied into the template, because the window is built when the
    // template is used, and the caller's object may be gone by then.
    return {"PayTable", [machine](SceneObject& root) { BuildPayTable(root, machine); }};
}

} // namespace palq
