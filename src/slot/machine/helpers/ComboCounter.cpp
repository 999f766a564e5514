/*
 * Steps a list of digits through its combinations, with one shared carry routine for both
 * counters. A new counter already holds the first combination, all zeros, so a caller must use
 * combo before its first call of Next.
 */
#include "slot/machine/helpers/ComboCounter.hpp"

#include "slot/machine/reels/SlotGroupBehavior.hpp"

namespace palq::slot {
namespace {

/// Moves the last digit that can still move, and sets every digit after it back to 0.
bool Advance(std::vector<int>& combo, const std::vector<int>& largest) {
    // With every limit at 1, {0,1,1} becomes {1,0,0}: the last two digits are full, so the first
    // moves and they restart.
    for (int index = static_cast<int>(combo.size()) - 1; index >= 0; --index) {
        if (combo.at(index) < largest.at(index)) {
            ++combo.at(index);
            std::fill(combo.begin() + index + 1, combo.end(), 0);
            return true;
        }
    }
    return false;
}

} // namespace

// Members are initialised in the order of their declaration, so combo reads the size before the
// list is moved, and counterSizes reads it from the member.
ComboCounter::ComboCounter(std::vector<int> positionsToCount)
    : combo(positionsToCount.size(), 0),
      positions(std::move(positionsToCount)),
      counterSizes(GetComboCountsForSymbols(positions.size())) {}

bool ComboCounter::Next() {
    return Advance(combo, counterSizes);
}

ComboCounterT::ComboCounterT(const std::vector<Ref<SlotGroupBehavior>>& reels) {
    for (const Ref<SlotGroupBehavior>& reel : reels) {
        counterSizes.push_back(static_cast<int>(reel->triples.size()));
    }
    combo.assign(counterSizes.size(), 0);
}

ComboCounterT::ComboCounterT(std::vector<int> sizes) : combo(sizes.size(), 0), counterSizes(std::move(sizes)) {}

bool ComboCounterT::Next() {
    std::vector<int> largest;
    largest.reserve(counterSizes.size());
    // Advance expects the largest digit, not the number of choices: sizes {3,2} become {2,1},
    // which gives six combinations.
    for (const int size : counterSizes) {
        largest.push_back(size - 1);
    }
    return Advance(combo, largest);
}

} // namespace palq::slot
