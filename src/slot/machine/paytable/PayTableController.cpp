/*
 * Builds and turns the pages of the pay-table window. On a refresh the controller can collect the
 * scene's lines and have a PayLineHelper draw each as a grid, comparing the line's ray casters
 * with those of the reels. Separately, CreatePaytableSymbs looks up each sprite's icon index,
 * finds the pay lines for five, four and three of it, and hands the pays to a new PaytableSymb
 * row.
 */
#include "slot/machine/paytable/PayTableController.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/Scenes.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/lines/LineBehavior.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"
#include "toolkit/util/WidgetExtensions.hpp"

namespace palq::slot {

void PayTableController::RefreshWindow() {
    if (createPayLinesAuto) {
        CreatePayLinesInfo();
    }
    SetActiveTab(currTabIndex);
    PopUpsController::RefreshWindow();
}

void PayTableController::CreatePayLinesInfo() {
    slot = SlotController::CurrentSlot;
    if (!slot || !payLineHelperTemplate || !payLinesGridParent) {
        return;
    }
    std::vector<Ref<LineBehavior>> lines = Scenes::FindAll<LineBehavior>();
    // The grids are created in this order. Names compare as text, so "Line10" comes before "Line2"
    // unless the numbers are padded.
    std::ranges::sort(lines, {}, [](const Ref<LineBehavior>& line) { return line->Object().Name(); });
    for (const Ref<LineBehavior>& line : lines) {
        SceneObject& grid = payLineHelperTemplate.Instantiate(payLinesGridParent);
        grid.SetLocalPosition({});
        grid.Get<PayLineHelper>()->Create(line, slot->slotGroupsBeh);
    }
}

// Shows the page nearest to the index and hides the others: with three pages, 7 shows page 2. The
// clamped value is not stored, so currTabIndex keeps what TurnTab gave it. An empty slot in the
// list still counts as a page.
void PayTableController::SetActiveTab(int index) const {
    if (tabs.empty()) {
        return;
    }
    const int shown = std::clamp(index, 0, static_cast<int>(tabs.size()) - 1);
    for (int position = 0; position < std::ssize(tabs); ++position) {
        if (tabs[position]) {
            tabs[position]->SetActive(position == shown);
        }
    }
}

void PayTableController::TurnTab(int step) {
    const int count = static_cast<int>(tabs.size());
    if (count == 0) {
        return;
    }
    // Adding count before the second remainder keeps a step back from going negative, since -1 % 3
    // is -1 in C++. With three pages, 0 - 1 gives -1, then 2, and 2 + 1 gives 0.
    currTabIndex = ((currTabIndex + step) % count + count) % count;
    SetActiveTab(currTabIndex);
}

void PayTableController::NextTab_Click() {
    TurnTab(1);
}

void PayTableController::PrevTab_Click() {
    TurnTab(-1);
}

// Walks depth first, so each child comes before its own descendants. The object itself is not
// listed, and entries already in the list stay.
void PayTableController::GetChilds(const SceneObject& object, std::vector<Ref<SceneObject>>& list) {
    for (const Ref<SceneObject>& child : object.Children()) {
        list.push_back(child);
        GetChilds(*child, list);
    }
}

void PayLineHelper::Create(const Ref<LineBehavior>& lb, const std::vector<Ref<SlotGroupBehavior>>& reels) {
    if (!lb || lb->rayCasters.empty() || reels.empty()) {
        return;
    }
    // The tallest reel sets the number of rows, so reels of different heights share one grid.
    std::size_t rows = 0;
    for (const Ref<SlotGroupBehavior>& reel : reels) {
        rows = std::max(rows, reel->rayCasters.size());
    }
    for (std::size_t row = 0; row < rows; ++row) {
        std::vector<Color> colors;
        for (std::size_t reel = 0; reel < lb->rayCasters.size(); ++reel) {
            // The line passes a cell when its ray caster for that reel is the very same object as
            // the reel's caster in that row. If the line's third caster is the third reel's caster
            // 1, cell 2 of row 1 is lit. The size checks come first, so a row beyond a shorter
            // reel, or a caster beyond the last reel, gives a background cell.
            const bool lit = reel < reels.size() && row < reels[reel]->rayCasters.size() &&
                             lb->rayCasters[reel] == reels[reel]->rayCasters[row];
            colors.push_back(lit ? lb->lineInfoColor : lb->lineInfoBGColor);
        }
        CreateRow(colors);
    }
}

void PayLineHelper::CreateRow(const std::vector<Color>& colors) {
    if (!Line || !imagePanel) {
        return;
    }
    SceneObject& row = Line.Instantiate(Object());
    for (const Color color : colors) {
        imagePanel.Instantiate(row).Get<ui::Image>()->Color = color;
    }
}

void PayTableIcon::Init(Sprite iconSprite, int id, int /*iconCost_3*/, int /*iconCost_4*/, int /*iconCost_5*/) {
    toolkit::ImageExtension::SetImageSprite(iconImage, iconSprite, false);
    iconId = id;
}

void PaytableSymb::Create(const std::string& pay5xS, const std::string& pay4xS, const std::string& pay3xS,
                          const std::string& prefix, Sprite symbSprite, bool setNativeSize) {
    toolkit::TextExtension::SetText(pay5x, prefix + pay5xS);
    toolkit::TextExtension::SetText(pay4x, prefix + pay4xS);
    toolkit::TextExtension::SetText(pay3x, prefix + pay3xS);
    toolkit::ImageExtension::SetImageSprite(image, symbSprite, setNativeSize);
    // The sprite's name is appended to the name the object has now, so "Row" becomes
    // "Row(Cherry)", and a second call would append again.
    Object().SetName(fmt::format("{}({})", Object().Name(), symbSprite.Name()));
}

// Tells whether a line asks for exactly count of a symbol from the left. With index 4 and count 3,
// {4, 4, 4, -1, -1} and {4, 4, 4, 2, -1} match, but {4, 4, 4, 4, -1} fails at position 3. Without
// that second half, a line for four would also answer for three.
bool CreatePaytableSymbs::IsArrayWithIndexes(const std::vector<int>& line, int index, int count) {
    for (int position = 0; position < std::ssize(line); ++position) {
        if ((position < count) != (line[position] == index)) {
            return false;
        }
    }
    return true;
}

const PayLine* CreatePaytableSymbs::GetPayLineForIndex(const std::vector<PayLine>& payTable, int index, int count,
                                                       int length) {
    if (payTable.empty()) {
        Log::Error("slot controller paylines array is empty");
        return nullptr;
    }
    for (const PayLine& payLine : payTable) {
        if (std::ssize(payLine.line) == length && IsArrayWithIndexes(payLine.line, index, count)) {
            // The pointer leads into the caller's table and holds until that vector is changed.
            // The first match wins, so the table's order decides between lines that differ just in
            // their free entries.
            return &payLine;
        }
    }
    return nullptr;
}

const SlotIcon* CreatePaytableSymbs::GetIconBySprite(const SlotController& slot, Sprite sprite) {
    const int index = GetIndexBySprite(slot, sprite);
    return index < 0 ? nullptr : &slot.slotIcons[index];
}

// Icon ids are indexes into slotIcons, so the result can be compared with pay-line entries. If
// several icons share a sprite, the first one answers.
int CreatePaytableSymbs::GetIndexBySprite(const SlotController& slot, Sprite sprite) {
    if (slot.slotIcons.empty()) {
        Log::Error("slotcontroller sloticons array is empty");
        return -1;
    }
    for (int index = 0; index < std::ssize(slot.slotIcons); ++index) {
        if (slot.slotIcons[index].iconSprite == sprite) {
            return index;
        }
    }
    return -1;
}

void CreatePaytableSymbs::Create() {
    constexpr int kLength = 5;
    Log::Info("Create symbols: {}", Object().Name());
    if (sprites.empty()) {
        Log::Error("sprite array is empty");
        return;
    }
    if (!slotController) {
        Log::Error("slotController - failed, try to find in hierarchy");
        slotController = Scenes::Find<SlotController>();
    }
    // The first missing reference is named in the log and ends the work before any existing row is
    // destroyed.
    for (const auto& [field, present] : {std::pair("slotController", static_cast<bool>(slotController)),
                                         {"parent", static_cast<bool>(parent)},
                                         {"rowTemplate", static_cast<bool>(rowTemplate)}}) {
        if (!present) {
            Log::Error("{} - failed", field);
            return;
        }
    }
    Log::Info("Paytable length: {}", slotController->payTable.size());
    // Clears the rows of an earlier run, hidden ones included, so that running again does not
    // double the page.
    for (const Ref<PaytableSymb>& row : parent->GetAllInChildren<PaytableSymb>(IncludeInactive::Yes)) {
        row->Object().Destroy();
    }
    for (const Sprite sprite : sprites) {
        const int index = GetIndexBySprite(*slotController, sprite);
        Log::Info("Sprite: {}; ID: {}", sprite.Name(), index);
        std::vector<std::string> pays;
        // The order must match the parameters of PaytableSymb::Create, which takes the pay for
        // five first. If five pays 500 and no line for three exists, pays[0] is "500" and pays[2]
        // is "0".
        for (const int count : {5, 4, 3}) {
            const PayLine* found = GetPayLineForIndex(slotController->payTable, index, count, kLength);
            Log::Info("payLine{}x found: {} {}", count, found != nullptr,
                      found ? fmt::format("{}", fmt::join(found->line, ", ")) : "");
            pays.push_back(found ? fmt::format("{}", found->pay) : "0");
        }
        rowTemplate.Instantiate(parent).Get<PaytableSymb>()->Create(pays[0], pays[1], pays[2], " - ", sprite,
                                                                    setNativeSize);
    }
}

} // namespace palq::slot
