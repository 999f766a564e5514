#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.hpp"

namespace palq::slot {

class SlotSymbol;

/// What one pay line or the scatters won in the last spin, and with which symbols.
class WinData {
public:
    WinData() = default;
    WinData(std::vector<Ref<SlotSymbol>> symbols, int freeSpins, int pay, int payMult, int freeSpinsMult,
            CallbackList<> winEvent, float levelProgress = 0);

    const std::vector<Ref<SlotSymbol>>& Symbols() const { return symbols; }
    const std::vector<int>& SymbolsIDs() const { return symbIDs; }
    int Pay() const { return pay; }
    int FreeSpins() const { return freeSpins; }
    int PayMult() const { return payMult; }
    int FreeSpinsMult() const { return freeSpinsMult; }
    const CallbackList<>& WinEvent() const { return winEvent; }
    /// In percent of a level, added with the event.
    float LevelProgress() const { return levelProgress; }

    std::string SymbolsToString() const;
    std::string ToString() const;

private:
    std::vector<Ref<SlotSymbol>> symbols;
    int freeSpins = 0;
    int pay = 0;
    int payMult = 1;
    int freeSpinsMult = 1;
    CallbackList<> winEvent;
    float levelProgress = 0;
    std::vector<int> symbIDs;
};

/// The same for the payout tools, which count matched positions instead.
struct WinDataCalc {
    int symbols = 0;
    int freeSpins = 0;
    int pay = 0;
    int payMult = 1;

    int Symbols() const { return symbols; }
    int FreeSpins() const { return freeSpins; }
    int Pay() const { return pay; }
    int PayMult() const { return payMult; }
    std::string ToString() const;
};

} // namespace palq::slot
