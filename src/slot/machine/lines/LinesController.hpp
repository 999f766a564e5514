#pragma once

#include <vector>

#include "engine/scene/Template.hpp"
#include "slot/machine/lines/LineBehavior.hpp"

namespace palq::slot {

class SlotControls;

/// Holds a machine's pay lines as its children, in the order of their numbers, and selects them: touching line n
/// selects lines 1 to n. A scene gives it the slot controller, the controls and the template of a line's renderer.
class LinesController : public Component {
public:
    Ref<SlotController> slot;
    Ref<SlotControls> controls;
    /// Makes one line for every choice of a row on each reel, in place of the scene's.
    bool createAllPossibleLines = false;
    bool selectAllLines = true;
    /// Its root holds a SlotLineRenderer.
    Template slotLineRendererTemplate;
    bool burnLinesAtStart = true;
    /// Its root holds a TextRenderer, for a line's win.
    Template winTextTemplate;
    bool showWinText = false;
    float burnDelay = 0;

    const std::vector<Ref<LineBehavior>>& Lines() const { return lines; }
    int LinesCount() const { return static_cast<int>(lines.size()); }
    bool ControlActivity() const { return controlActivity; }

    void SelectAllLines(bool burn);
    void SelectFirstLine(bool burn);
    void LineButton_Click(const Ref<LineBehavior>& line);
    /// What a touch on a line's button does, for a button of the scene's own that is not among the line's children:
    /// line n selects lines 1 to n, and the highest selected line lets itself go, down to one line.
    void TouchLine(const LineBehavior& line);
    void ChangeSelectedLinesHandler(int newCount, bool burn);
    void SetControlActivity(bool activity);
    void HideAllLines();

    /// Every choice of a row (from 1) on each reel; 0 for a reel without rows.
    static std::vector<std::vector<int>> CreateRCCombos(const std::vector<int>& counts);
    LineBehavior& CreateLine(const std::vector<Ref<RayCaster>>& raycasters, int lineNumber);

private:
    void OnStart() override;
    void OnDestroy() override;
    void CreateAllLines();

    std::vector<Ref<LineBehavior>> lines;
    bool controlActivity = true;
};

} // namespace palq::slot
