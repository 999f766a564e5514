/*
 * Records one win: the symbols that made it, what it pays and the event to raise for it. The
 * values are set once in the constructor and then read through accessors, while the text methods
 * turn them into readable lines.
 */
#include "slot/machine/lines/WinData.hpp"

#include "engine/core/Strings.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"

namespace palq::slot {

WinData::WinData(std::vector<Ref<SlotSymbol>> matched, int lineFreeSpins, int linePay, int linePayMult,
                 int lineFreeSpinsMult, CallbackList<> event, float progress)
    : symbols(std::move(matched)),
      freeSpins(lineFreeSpins),
      pay(linePay),
      payMult(linePayMult),
      freeSpinsMult(lineFreeSpinsMult),
      winEvent(std::move(event)),
      levelProgress(progress) {
    // The ids are taken now, while SymbolsToString reads the sprites when it is called. Null
    // symbols get no id, so symbIDs can be shorter than symbols and their indexes need not match.
    for (const Ref<SlotSymbol>& symbol : symbols) {
        if (symbol) {
            symbIDs.push_back(symbol->IconID());
        }
    }
}

std::string WinData::SymbolsToString() const {
    std::string names;
    for (const Ref<SlotSymbol>& symbol : symbols) {
        names += symbol && symbol->GetSprite() ? symbol->GetSprite().Name() : "?";
    }
    return names;
}

std::string WinData::ToString() const {
    return fmt::format("{}\nPay: {} ; FreeSpin: {} ; PayMult: {} ; FreeSpinsMult: {}", SymbolsToString(), pay,
                       freeSpins, payMult, freeSpinsMult);
}

std::string WinDataCalc::ToString() const {
    return fmt::format("Pay: {} ; FreeSpin: {} ; PayMult: {}", pay, freeSpins, payMult);
}

} // namespace palq::slot
