#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextRenderer.hpp"
#include "slot/machine/lines/PayLine.hpp"
#include "slot/machine/lines/WinData.hpp"

namespace palq::slot {

class LineButtonBehavior;
class LinesController;
class RayCaster;
class SlotController;
class SlotLineRenderer;

/// One pay line of the screen: the row that it reads on each reel, what it won in the last spin, and its display. A
/// scene gives it its number and its ray casters, one for each reel from the left, under a LinesController.
class LineBehavior : public Component {
public:
    /// From 1; lines are ordered and selected by it.
    int number = 0;
    std::vector<Ref<RayCaster>> rayCasters;
    /// Its colours in the pay table's diagram.
    Color lineInfoColor{1, 1, 1, 1};
    Color lineInfoBGColor{0, 0, 1, 1};
    std::string getRaycastersString;
    std::string setRaycastersString;

    CallbackList<bool> ChangeSelectionEvent;

    const std::optional<WinData>& Win() const { return win; }
    bool IsWinningLine() const { return win.has_value(); }
    int WonCoins() const { return win ? win->Pay() : 0; }
    int WonSpins() const { return win ? win->FreeSpins() : 0; }
    const std::optional<WinDataCalc>& WinCalc() const { return winCalc; }
    bool IsWinningLineCalc() const { return winCalc.has_value(); }
    bool IsSelected() const { return isSelected; }
    bool IsWinTweenComplete() const { return isWinTweenComplete; }
    Ref<LineButtonBehavior> LineButton() const { return lineButton; }
    Ref<SlotLineRenderer> Renderer() const { return sLR; }
    Ref<TextRenderer> WinText() const { return winText; }
    Ref<SlotController> Slot() const { return slot; }

    void InitStart(Ref<SlotController> slotController, Ref<LinesController> lines,
                   const Template& lineRendererTemplate);
    void Select(bool burn, float burnDelay);
    void DeSelect();
    void LineBurn(bool burn, float burnDelay, Callback<> completeCallBack);
    void SetLineVisible(bool visible);

    /// Keeps the best of the table's lines that the reels show, or none.
    void FindWin(const std::vector<PayLine>& payTable);
    std::optional<WinData> GetPayLineWin(const PayLine& payLine) const;
    void ResetLineWinning() { win.reset(); }
    void FindWinCalc(const std::vector<PayLine>& payTable);
    std::optional<WinDataCalc> GetPayLineWinCalc(const PayLine& payLine) const;

    void LineFlashing(bool flashing);
    void ShowWinSymbolsParticles(bool activate);
    /// Shows the win effects of its symbols for `playTime` seconds, then calls back with its win.
    void LineWinPlay(std::string tag, float playTime, Callback<const std::optional<WinData>&> comleteCallBack);
    /// Ends those effects; a pending callback never comes.
    void LineWinCancel();

    std::string RaycastersIndexesToString() const;
    void SetRaycastersFromString();

private:
    void OnDestroy() override;
    void ButtonClickHandler();
    void ShowWinText(int pay);
    void EndWinPlay(const Callback<const std::optional<WinData>&>& comleteCallBack);
    std::vector<Ref<class SlotGroupBehavior>> Reels() const;

    std::optional<WinData> win;
    std::optional<WinDataCalc> winCalc;
    Ref<LinesController> linesController;
    Ref<TextRenderer> winText;
    Ref<SlotLineRenderer> sLR;
    Ref<SlotController> slot;
    Ref<LineButtonBehavior> lineButton;
    bool isSelected = false;
    bool isWinTweenComplete = true;
};

} // namespace palq::slot
