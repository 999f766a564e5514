#pragma once

#include <vector>

#include "engine/core/Ref.hpp"

namespace palq::slot {

class SlotGroupBehavior;

/// Counts through every choice of some of a pay line's positions, as a binary odometer whose last digit moves fastest.
class ComboCounter {
public:
    explicit ComboCounter(std::vector<int> positions);

    /// Steps to the next choice; false, changing nothing, once every one has been seen.
    bool Next();
    bool NextCombo() { return Next(); }

    std::vector<int> combo;
    std::vector<int> positions;
    /// The largest value of each digit.
    std::vector<int> counterSizes;

private:
    static std::vector<int> GetComboCountsForSymbols(std::size_t count) { return std::vector<int>(count, 1); }
};

/// Counts through every choice of one triple of each reel, for the payout tools.
class ComboCounterT {
public:
    explicit ComboCounterT(const std::vector<Ref<SlotGroupBehavior>>& reels);
    /// Digit i runs from 0 to sizes[i] - 1.
    explicit ComboCounterT(std::vector<int> sizes);

    bool Next();
    bool NextCombo() { return Next(); }

    std::vector<int> combo;
    std::vector<int> positions;
    std::vector<int> counterSizes;
};

} // namespace palq::slot
