/*
 * Builds a machine's pay lines and keeps their selection in step with the controls. The selection
 * is a single count: a touch or the start asks SlotControls for it, and ChangeSelectedLinesHandler
 * turns the count it receives into Select and DeSelect calls. OnStart gathers, sorts and
 * initialises the lines before it asks for a selection, as selecting a line uses the renderer made
 * by its InitStart.
 */
#include "slot/machine/lines/LinesController.hpp"

#include "slot/machine/SlotController.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/machine/lines/LineButtonBehavior.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"

namespace palq::slot {

void LinesController::OnStart() {
    if (controls) {
        controls->ChangeSelectedLinesEvent.Add({this, &LinesController::ChangeSelectedLinesHandler});
    }
    if (createAllPossibleLines && slot) {
        CreateAllLines();
    }
    lines = Object().GetAllInChildren<LineBehavior>();
    // The handler selects by position in this list while touches ask by number, so the two agree
    // when the numbers run from 1 without gaps.
    std::ranges::sort(lines, {}, [](const Ref<LineBehavior>& line) { return line ? line->number : -1; });
    for (const Ref<LineBehavior>& line : lines) {
        line->InitStart(slot, this, slotLineRendererTemplate);
    }
    if (selectAllLines) {
        SelectAllLines(burnLinesAtStart);
    } else {
        SelectFirstLine(burnLinesAtStart);
    }
}

void LinesController::OnDestroy() {
    if (controls) {
        controls->ChangeSelectedLinesEvent.Remove({this, &LinesController::ChangeSelectedLinesHandler});
    }
}

void LinesController::CreateAllLines() {
    for (const Ref<LineBehavior>& line : Object().GetAllInChildren<LineBehavior>(IncludeInactive::Yes)) {
        // At once, so that the lines below are only the new ones.
        line->Object().SetActive(false);
        line->Object().SetParent(nullptr);
        line->Object().Destroy();
    }
    std::vector<int> counts;
    for (const Ref<SlotGroupBehavior>& reel : slot->slotGroupsBeh) {
        counts.push_back(static_cast<int>(reel->rayCasters.size()));
    }
    const std::vector<std::vector<int>> combos = CreateRCCombos(counts);
    for (std::size_t k = 0; k < combos.size(); ++k) {
        std::vector<Ref<RayCaster>> raycasters;
        for (std::size_t reel = 0; reel < combos[k].size(); ++reel) {
            const int row = combos[k][reel];
            // Rows in a combination count from 1, so row 2 is ray caster 1. A reel without rows
            // gets an empty reference, which keeps later casters at the index of their own reel.
            raycasters.push_back(row > 0 ? slot->slotGroupsBeh[reel]->rayCasters.at(row - 1) : nullptr);
        }
        CreateLine(raycasters, static_cast<int>(k) + 1);
    }
}

// Counts like an odometer, with the last reel turning fastest: counts {2, 3} give {1,1}, {1,2},
// {1,3}, {2,1}, {2,2}, {2,3}. The number of results is the product of the non-zero counts, so five
// reels of three rows make 243 lines.
std::vector<std::vector<int>> LinesController::CreateRCCombos(const std::vector<int>& counts) {
    std::vector<int> combo;
    combo.reserve(counts.size());
    for (const int count : counts) {
        combo.push_back(count > 0 ? 1 : 0);
    }
    std::vector<std::vector<int>> combos{combo};
    for (;;) {
        int index = static_cast<int>(combo.size()) - 1;
        // Looks from the right for a reel that can still go up; a 0 marks a reel without rows and
        // is passed over. When none is left, the list is complete.
        while (index >= 0 && (combo.at(index) <= 0 || combo.at(index) >= counts.at(index))) {
            --index;
        }
        if (index < 0) {
            return combos;
        }
        ++combo.at(index);
        for (std::size_t later = index + 1; later < combo.size(); ++later) {
            if (combo[later] > 0) {
                combo[later] = 1;
            }
        }
        combos.push_back(combo);
    }
}

LineBehavior& LinesController::CreateLine(const std::vector<Ref<RayCaster>>& raycasters, int lineNumber) {
    SceneObject& made = Object().AddChild(fmt::format("Line {}", lineNumber));
    // Kept inactive until the casters and the number are set, so that nothing started by
    // activation meets a half-filled line.
    made.SetActive(false);
    LineBehavior& line = made.Add<LineBehavior>();
    line.rayCasters = raycasters;
    line.number = lineNumber;
    made.SetActive(true);
    return line;
}

void LinesController::SelectAllLines(bool burn) {
    // With generated lines, a selection that the controls already hold is kept.
    if ((createAllPossibleLines && controls && controls->AnyLineSelected()) || lines.empty() || !controls) {
        return;
    }
    controls->SetSelectedLinesCount(LinesCount(), burn);
}

void LinesController::SelectFirstLine(bool burn) {
    if (controls) {
        controls->SetSelectedLinesCount(1, burn);
    }
}

void LinesController::LineButton_Click(const Ref<LineBehavior>& line) {
    // Buttons switched off by SetControlActivity are ignored here; a direct call of TouchLine does
    // not pass this check.
    if (line && line->LineButton() && line->LineButton()->interactable) {
        TouchLine(*line);
    }
}

void LinesController::TouchLine(const LineBehavior& line) {
    if (controls) {
        controls->SetSelectedLinesCount(line.IsSelected() ? line.number - 1 : line.number, true);
    }
}

void LinesController::ChangeSelectedLinesHandler(int newCount, bool burn) {
    const int selected = std::min(newCount, LinesCount());
    for (int index = 0; index < LinesCount(); ++index) {
        const Ref<LineBehavior>& line = lines[index];
        if (index < selected && !line->IsSelected()) {
            line->Select(burn, burnDelay);
        } else if (index >= selected && line->IsSelected()) {
            line->DeSelect();
        }
    }
}

void LinesController::SetControlActivity(bool activity) {
    controlActivity = activity;
    for (const Ref<LineButtonBehavior>& button : Object().GetAllInChildren<LineButtonBehavior>()) {
        button->interactable = activity;
    }
}

// Clears the display only, win texts included; each line stays selected or unselected as it was.
void LinesController::HideAllLines() {
    for (const Ref<LineBehavior>& line : lines) {
        line->LineFlashing(false);
        line->LineBurn(false, 0, {});
    }
}

} // namespace palq::slot
