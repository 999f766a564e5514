#pragma once

#include <optional>
#include <string>
#include <vector>

#include "slot/machine/SlotController.hpp"
#include "slot/machine/lines/WinData.hpp"
#include "toolkit/tween/TweenSeq.hpp"

namespace palq::slot {

class JackPot;
class LineBehavior;
class LinesController;

/// Decides what a spin pays (the best pay line on each selected line, the scatters and the jackpots), keeps that until
/// the next spin, and shows it: once, or over and over until the next spin. It goes beside the SlotController, which
/// must have started before it; a scene gives it the lines controller.
class WinController : public Component {
public:
    using LineWinCallBack = Callback<const std::optional<WinData>&>;

    Ref<LinesController> linesController;
    /// The tag of the effect shown on winning symbols.
    std::string winTag = "spritescale";
    /// How long one win is shown, three seconds at least.
    float lineWinShowTime = 5;

    const std::optional<WinData>& ScatterWin() const { return scatterWin; }
    const std::optional<std::vector<Ref<SlotSymbol>>>& ScatterWinSymbols() const { return scatterWinSymbols; }
    const std::optional<WinDataCalc>& ScatterWinCalc() const { return scatterWinCalc; }

    void InitCalc();
    void SearchWinSymbols();
    bool HasAnyWinn(bool& hasLineWin, bool& hasScatterWin, std::vector<Ref<JackPot>>& jackPotWin) const;
    bool HasScatterWin() const { return scatterWin.has_value(); }
    std::vector<Ref<JackPot>> GetJackPotWin() const;
    // Sums and products of many lines, wide enough for any pay table.
    std::int64_t GetLineWinCoins() const;
    std::int64_t GetScatterWinCoins() const { return scatterWin ? scatterWin->Pay() : 0; }
    std::int64_t GetWinCoins() const { return GetLineWinCoins() + GetScatterWinCoins(); }
    std::int64_t GetWinSpins() const;
    std::int64_t GetPayMultiplier() const;
    std::int64_t GetFreeSpinsMultiplier() const;
    int GetWinLinesCount() const { return static_cast<int>(GetWinLines().size()); }
    std::vector<Ref<LineBehavior>> GetWinLines() const;
    void ResetWin();
    void HideAllLines() const;

    // The payout tools' twins, over the ids that the tools set on the ray casters.
    void SearchWinCalc();
    int GetLineWinCoinsCalc() const;
    int GetLineWinSpinsCalc() const;
    int GetLinePayMultiplierCalc() const;
    int GetWinLinesCountCalc() const;
    int GetScatterWinCoinsCalc() const { return scatterWinCalc ? scatterWinCalc->Pay() : 0; }
    int GetScatterWinSpinsCalc() const { return scatterWinCalc ? scatterWinCalc->FreeSpins() : 0; }
    int GetScatterPayMultiplierCalc() const;

    /// Hides the lines and starts or ends the particles of every winning symbol.
    void WinEffectsShow(bool flashingLines, bool showSymbolParticles) const;
    /// Shows the wins over and over; the callbacks come in the first pass only.
    void WinSymbolShow(slot::WinLineFlashing flashLine, LineWinCallBack lineWinCallBack, Callback<> scatterWinCallBack,
                       Callback<> jackPotWinCallBack, Callback<> completeCallBack);
    void WinSymbolShowOnce(LineWinCallBack lineWinCallBack, Callback<> scatterWinCallBack,
                           Callback<> jackPotWinCallBack, Callback<> completeCallBack);
    void WinSymbolShowContinuous(LineWinCallBack lineWinCallBack, Callback<> scatterWinCallBack,
                                 Callback<> jackPotWinCallBack, Callback<> completeCallBack);
    /// Ends every show at once: nothing of it calls back afterwards.
    void WinShowCancel();

private:
    void OnStart() override { InitCalc(); }
    void OnDestroy() override { WinShowCancel(); }

    std::vector<Ref<LineBehavior>> Lines() const;
    std::vector<Ref<JackPot>> JackPots() const;
    void AddLineSteps(toolkit::TweenSeq& sequence, const LineWinCallBack& lineWinCallBack);
    void ShowLine(const Ref<LineBehavior>& line, bool visible, const LineWinCallBack& lineWinCallBack, Callback<> next);
    void AddScatterStep(toolkit::TweenSeq& sequence, const Callback<>& scatterWinCallBack);
    void Repeat(Callback<> next);
    Routine WaitThen(float seconds, Callback<> then);
    Routine NextFrameThen(Callback<> then);

    std::optional<WinData> scatterWin;
    std::vector<PayLine> payTable;
    std::vector<ScatterPay> scatterPayTable;
    std::optional<std::vector<Ref<SlotSymbol>>> scatterWinSymbols;
    std::vector<Ref<SlotGroupBehavior>> slotGroupsBeh;
    int scatter_id = 0;
    bool useScatter = false;
    Template particlesTemplate;
    Ref<SceneObject> topJumpTarget;
    Ref<SceneObject> bottomJumpTarget;
    Ref<SlotController> slot;
    Ref<SlotControls> controls;
    toolkit::TweenSeq contTS;
    toolkit::TweenSeq onceTS;
    slot::WinLineFlashing winLineFlashing = slot::WinLineFlashing::Sequenced;
    std::optional<WinDataCalc> scatterWinCalc;
};

} // namespace palq::slot
