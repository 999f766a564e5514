/*
 * Keeps the amount of a jackpot, finds its win on the reels and shows it. The amount changes only
 * in Load and SetCount, which hold it in range; Add, Increase and ResetAmount go through SetCount,
 * which also stores it and tells listeners. The slot's end-of-spin event drives Increase.
 * SearchWin must run before the methods that play, cancel or decorate the winning symbols, since
 * they work on the list that it leaves in winSymbols.
 */
#include "slot/machine/jackpots/JackPot.hpp"

#include "engine/core/Amounts.hpp"
#include "engine/core/Log.hpp"
#include "slot/features/GameEvents.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/controls/CoinsFormat.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/machine/reels/RayCaster.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"
#include "slot/player/CoinCap.hpp"
#include "toolkit/tween/TweenExt.hpp"
#include "toolkit/util/PrefsExtension.hpp"
#include "toolkit/util/WidgetExtensions.hpp"

namespace palq::slot {
namespace {

constexpr float kWinMessageSeconds = 5;
constexpr double kPercent = 100;

// Machine "m1" and name "gold" give "m1_vt_slot_jackpot_gold". SaveKey and GetJPAmount both build
// their key here, so a reader elsewhere finds what the jackpot stored; changing the pattern would
// lose the stored amounts.
std::string KeyOf(std::string_view machine, std::string_view name) {
    return fmt::format("{}_vt_slot_jackpot_{}", machine, name);
}

} // namespace

using toolkit::PrefsExtension;

bool JackPot::SaveData() const {
    return controls && controls->saveData;
}

std::string JackPot::MachineID() const {
    return slot ? slot->machineID : "";
}

std::string JackPot::SaveKey() const {
    return KeyOf(MachineID(), jpName.empty() ? Object().Name() : jpName);
}

void JackPot::Validate() {
    // SearchWin groups symbols that it has seen, so its groups hold at least one and a count below
    // 1 could never match.
    symbolsCount = std::max(1, symbolsCount);
    incValue = std::max<std::int64_t>(0, incValue);
}

void JackPot::OnStart() {
    Validate();
    Load();
    ChangeEvent.Add({this, &JackPot::RefreshOutput});
    LoadEvent.Add({this, &JackPot::RefreshOutput});
    // Load raised its event before the listeners above were added, so the first amount has to be
    // written directly.
    RefreshOutput(amount);
    if (slot) {
        slot->EndSpinEvent.Add({this, &JackPot::Increase});
    }
}

void JackPot::OnDestroy() {
    // A machine that goes on without this jackpot must not call it.
    if (slot) {
        slot->EndSpinEvent.Remove({this, &JackPot::Increase});
    }
}

void JackPot::Load() {
    if (SaveData()) {
        Log::Info("Load jp: {}", SaveKey());
        const std::int64_t stored = PrefsExtension::GetLong(SaveKey(), startAmount);
        // A stored amount below the start is lifted and written back: with a start of 1000, a
        // stored 400 becomes 1000.
        amount = std::clamp(stored, startAmount, MostAmount());
        if (amount != stored) {
            PrefsExtension::SetLong(SaveKey(), amount);
        }
    } else {
        amount = startAmount;
    }
    LoadEvent(amount);
}

// Taking the larger value keeps the upper bound from falling below the start amount, which
// std::clamp does not allow.
std::int64_t JackPot::MostAmount() const {
    return std::max(startAmount, kMostCoins);
}

void JackPot::SetCount(std::int64_t count) {
    const std::int64_t newAmount = std::clamp(count, startAmount, MostAmount());
    // An unchanged amount, as when the jackpot is already full, is neither stored nor announced.
    if (newAmount == amount) {
        return;
    }
    // Assigned before the events, so a listener that asks for Amount() gets the new value.
    amount = newAmount;
    if (SaveData()) {
        PrefsExtension::SetLong(SaveKey(), amount);
    }
    ChangeEvent(amount);
    (*GameEvents::ChangeJackpotEvent)(MachineID(), jpName, amount);
}

void JackPot::Add(std::int64_t count) {
    SetCount(AddAmount(amount, count, MostAmount()));
}

// For a while the store and the field differ: a jackpot of 5000 with a start of 1000 stores 1000
// and still shows 5000. If the machine is left then, the next Load finds the start amount. A
// SetCount that changes the amount writes over it.
void JackPot::StoreStartAgain() const {
    if (SaveData()) {
        PrefsExtension::SetLong(SaveKey(), startAmount);
    }
}

void JackPot::Increase() {
    // The share is taken from the start amount, not the current one, so growth is even: a start of
    // 2000 at 5 percent adds 100 a spin. Working in double avoids overflow in the product, and the
    // limit below keeps the cast back within range; a fraction of a coin is dropped.
    const double share = static_cast<double>(startAmount) * static_cast<double>(incValue) / kPercent;
    const std::int64_t increment = incType == JackPotIncType::Const
                                       ? incValue
                                       : static_cast<std::int64_t>(std::min(share, static_cast<double>(kMostCoins)));
    SetCount(AddAmount(amount, increment, MostAmount()));
}

void JackPot::RefreshOutput(std::int64_t newAmount) const {
    toolkit::TextExtension::SetText(amountText, FormatCoins(newAmount, coinsFormat));
    toolkit::TextExtension::SetText(amountTextMesh, FormatCoins(newAmount, coinsFormat));
}

void JackPot::SearchWin() {
    // Cleared before any return, so a search without a result does not leave the win of an earlier
    // spin.
    winSymbols.reset();
    if (!IsLive() || !slot) {
        return;
    }
    // The map sorts by icon, so this list keeps the order in which icons were first seen. It
    // decides which one wins when any symbol is accepted and two reach the count.
    std::vector<int> order;
    std::map<int, std::vector<Ref<SlotSymbol>>> sD;
    for (const Ref<SlotGroupBehavior>& reel : slot->slotGroupsBeh) {
        for (const Ref<RayCaster>& row : reel->rayCasters) {
            const Ref<SlotSymbol> symbol = row ? row->Symbol() : nullptr;
            if (!symbol) {
                continue;
            }
            if (!sD.contains(symbol->IconID())) {
                order.push_back(symbol->IconID());
            }
            sD[symbol->IconID()].push_back(symbol);
        }
    }
    for (const int id : order) {
        const bool wanted = jp_symbol_id == -1 || id == jp_symbol_id;
        // The count must match exactly: with symbolsCount at 7, eight of an icon do not win.
        if (wanted && std::ssize(sD.at(id)) == symbolsCount) {
            winSymbols = sD.at(id);
            return;
        }
    }
}

void JackPot::WinShow() {
    // Removes an earlier show first; otherwise its window and object would be overwritten here and
    // could no longer be closed.
    WinCancel();
    if (jackPotWinTemplate) {
        jackPotWinGO = jackPotWinTemplate.Instantiate(Object());
    }
    if (jackPotWinPuTemplate && SlotController::VGUI()) {
        // The text is fixed at this moment, so the amount must not be reset before the win is
        // shown.
        jackPotWinPu = SlotController::VGUI()->ShowMessage(jackPotWinPuTemplate, "", fmt::format("{}", amount),
                                                           kWinMessageSeconds, {});
    }
}

void JackPot::WinCancel() {
    // The field is emptied before the window is closed, so a second cancel, even one made during
    // the closing, finds nothing.
    if (const Ref<toolkit::WarningMessController> window = std::exchange(jackPotWinPu, nullptr)) {
        window->CloseWindow();
    }
    if (const Ref<SceneObject> shown = std::exchange(jackPotWinGO, nullptr)) {
        shown->Destroy();
    }
}

void JackPot::WinSymbolsPlay(std::string_view winTag, float winShowTime, Callback<> completeCallBack) {
    if (!winSymbols || winSymbols->empty()) {
        // With no symbols to play the callback runs at once, so whatever waits for it still goes
        // on.
        completeCallBack();
        return;
    }
    for (const Ref<SlotSymbol>& symbol : *winSymbols) {
        symbol->ShowWinTemplate(winTag);
    }
    toolkit::TweenExt::DelayAction(Object(), winShowTime, std::move(completeCallBack));
}

void JackPot::WinSymbolsPlayCancel() {
    toolkit::SimpleTween::Cancel(Object(), false);
    // Works on the list as it is now, so it has to come before ResetWin or a new SearchWin, after
    // which the earlier symbols are out of reach.
    if (winSymbols) {
        for (const Ref<SlotSymbol>& symbol : *winSymbols) {
            symbol->DestroyWinObject();
        }
    }
}

void JackPot::ShowWinSymbolsParticles(bool activate) const {
    if (!winSymbols) {
        return;
    }
    for (const Ref<SlotSymbol>& symbol : *winSymbols) {
        symbol->ShowParticles(activate, slot ? slot->particlesStars : Template());
    }
}

// Needs no jackpot in the scene, just the two names. Unlike Load it does not write a corrected
// amount back. The default acts as the lower bound, and taking the larger value for the upper one
// keeps the bounds in order.
std::int64_t JackPot::GetJPAmount(std::string_view machine_id, std::string_view jp_name, std::int64_t defaultValue) {
    const std::string key = KeyOf(machine_id, jp_name);
    Log::Info("get jp: {}", key);
    return std::clamp(PrefsExtension::GetLong(key, defaultValue), defaultValue, std::max(defaultValue, kMostCoins));
}

} // namespace palq::slot
