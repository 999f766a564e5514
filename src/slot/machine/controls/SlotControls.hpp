#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Label.hpp"
#include "toolkit/touch/SceneButton.hpp"
#include "toolkit/tween/TweenValue.hpp"

namespace palq::slot {

class AutoSpinButtonBehavior;
class ControlledMenu;
class HoldFeature;
class JackPot;
class LinesController;
class SlotController;
class SpinButtonBehavior;

/// A machine's bets and spin settings, and the switches of its controls: the line bet, the selected lines, the total
/// bet with the hold multiplier, auto spins, free spins, the machine's jackpots (those under it) and the HUD's labels.
/// A scene gives it the buttons, labels, lines controller, hold feature and menu; its click operations are for
/// buttons.
class SlotControls : public Component {
public:
    Ref<ControlledMenu> menuController;
    /// Paid spins outside auto mode turn until the player stops them.
    bool manualStop = false;
    bool holdToAutoSpin = true;
    /// Keeps the auto-spin count, the jackpots' amounts, and the free spins with the bet that they play at.
    bool saveData = false;
    int maxLineBet = 20;
    int defLineBet = 1;
    bool autoPlayFreeSpins = true;
    int defAutoSpins = 1;
    int maxAutoSpins = 2147483647;
    Ref<ui::Label> LineBetSumText;
    Ref<ui::Label> TotalBetSumText;
    Ref<ui::Label> LinesCountText;
    Ref<ui::Label> FreeSpinText;
    Ref<ui::Label> SpinText;
    Ref<ui::Label> FreeSpinCountText;
    Ref<ui::Label> AutoSpinsCountText;
    Ref<ui::Label> InfoText;
    Ref<ui::Label> WinAmountText;
    Ref<SpinButtonBehavior> spinButton;
    Ref<AutoSpinButtonBehavior> autoSpinButton;
    Ref<HoldFeature> hold;
    Ref<SlotController> slot;
    Ref<LinesController> linesController;
    std::string coinsFormat = "0,0";

    CallbackList<std::int64_t> ChangeTotalBetEvent;
    CallbackList<std::int64_t> ChangeLineBetEvent;
    CallbackList<int, bool> ChangeSelectedLinesEvent;
    CallbackList<int> ChangeFreeSpinsEvent;
    CallbackList<int> ChangeAutoSpinsEvent;
    /// The counter and the chosen count.
    CallbackList<int, int> ChangeAutoSpinsCounterEvent;
    CallbackList<bool> ChangeAutoSpinModeEvent;
    CallbackList<> TryToSetAutoSpinModeEvent;

    int LineBet() const { return lineBet; }
    int SelectedLinesCount() const { return selectedLinesCount; }
    int FreeSpins() const { return freeSpins; }
    bool Auto() const { return autoMode; }
    int AutoSpinsCounter() const { return autoSpinsCounter; }
    int AutoSpinCount() const { return autoSpinCount; }
    const std::vector<Ref<JackPot>>& JackPots() const { return jackPots; }
    int HoldMultipler() const;
    bool UseHold() const;
    std::int64_t TotalBet() const;
    bool AnyLineSelected() const { return selectedLinesCount > 0; }
    bool HasFreeSpin() const { return freeSpins > 0; }
    bool UseManualStop() const { return manualStop && !autoMode; }
    bool ReelsSpin() const;
    std::string SaveAutoSpinsKey() const;
    /// The machine's own, beside its jackpots'.
    std::string SaveFreeSpinsKey() const;

    void SetLineBet(int count);
    void SetSelectedLinesCount(int count, bool burn);
    void SetAutoSpinsCount(int count);
    void SetAutoSpinsCounter(int count);
    void IncAutoSpinsCounter();
    void SetFreeSpinsCount(int count);
    void AddFreeSpins(int count);

    void LinesPlus_Click() { SetSelectedLinesCount(selectedLinesCount + 1, true); }
    void LinesMinus_Click() { SetSelectedLinesCount(selectedLinesCount - 1, false); }
    void AddSelectedLinesCount(int count, bool burn) { SetSelectedLinesCount(selectedLinesCount + count, burn); }
    void LineBetPlus_Click() { SetLineBet(lineBet + 1); }
    void LineBetMinus_Click() { SetLineBet(lineBet - 1); }
    void AddLineBet(int count) { SetLineBet(lineBet + count); }
    void AutoSpinPlus_Click() { AddAutoSpins(1); }
    void AutoSpinMinus_Click() { AddAutoSpins(-1); }
    void AddAutoSpins(int count) { SetAutoSpinsCount(Sum(autoSpinCount, count)); }
    void MaxBet_Click();
    void SetMaxLineBet() { SetLineBet(maxLineBet); }
    void LoadLineBet() { SetLineBet(defLineBet); }
    void LoadAutoSpins() { SetAutoSpinsCount(defAutoSpins); }
    /// The free spins that the player had when the machine was last left, at the line bet and on the lines that won
    /// them.
    void LoadFreeSpins();
    /// A spin has been evaluated and has won `won` free spins, which the win show adds later: stored now, with the
    /// spin's own free spin spent.
    void OweFreeSpins(std::int64_t won) const;
    void Spin_PointerDown() {}

    void SetAutoSpinsMode();
    void ResetAutoSpinsMode();

    /// Takes the total bet from the wallet, if it holds that much.
    bool ApplyBet();
    /// Uses a free spin, which stays stored, as the stake of its spin, until the spin has been evaluated.
    bool ApplyFreeSpin();
    void SetSpinButtonText(std::string text) const;
    static std::string GetMoneyName(std::int64_t count) { return count > 1 ? "coins" : "coin"; }

    void JPWinCancel() const;
    void SetDefaultData();

    void SetControlActivity(bool activity) const;
    void SetControlActivity(bool activity, bool spinButtonAcivity) const;
    void SetControlActivity(bool activity, bool spinButtonAcivity, bool autoSpinButtonAcivity) const;
    /// While free spins wait, only the spin button is on, and it shows how many are left.
    void ShowFreeSpinsWaiting() const;
    void SaveControlActivity();
    void RestoreControlActivity();

    void Refresh() const;
    void RefreshBetLines() const;
    void RefreshSpins() const;
    void Validate();
    /// Whether its start has run.
    bool IsReady() const { return ready; }

private:
    /// A sum held to the range of an int, since the largest count may be the largest int.
    static int Sum(int count, std::int64_t added) {
        return static_cast<int>(std::clamp<std::int64_t>(count + added, INT_MIN, INT_MAX));
    }

    void OnStart() override;
    void OnDestroy() override;
    Routine StartUp();
    void SetFreeSpins(int count, bool store);
    void StoreFreeSpins(std::int64_t count) const;
    void CollectJackPots();
    void ListenToOwnEvents();
    void MakeCounters();
    std::string BetText(std::int64_t amount) const;
    std::string WinText(std::int64_t amount) const;
    void ChangeFreeSpinsHandler(int count) const;
    void ChangeAutoSpinsHandler(int count) const;
    void ChangeTotalBetHandler() const;
    void ChangeLineBetHandler(std::int64_t bet) const;
    void ChangeSelectedLinesHandler(int count, bool burn) const;
    void ChangeWinCoinsHandler(std::int64_t coins);
    void ShowChosenAutoSpins(int counter, int count) const;
    void ShowInfo(int count) const;

    std::vector<Ref<toolkit::SceneButton>> buttons;
    std::optional<toolkit::TweenLongValue> winCoinsTween;
    std::optional<toolkit::TweenLongValue> infoCoinsTween;
    std::map<std::string, Ref<JackPot>> jackPotsDict;
    std::vector<Ref<JackPot>> jackPots;
    std::optional<std::map<const void*, bool>> activitySaveDict;
    int lineBet = 0;
    int selectedLinesCount = 0;
    int freeSpins = 0;
    bool autoMode = false;
    int autoSpinsCounter = 0;
    int autoSpinCount = 0;
    bool ready = false;
};

} // namespace palq::slot
