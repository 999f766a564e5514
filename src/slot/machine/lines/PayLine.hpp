#pragma once

#include <string>
#include <vector>

#include "engine/core/Callback.hpp"
#include "engine/core/Json.hpp"
#include "slot/machine/reels/SlotIcon.hpp"

namespace palq::slot {

class SlotController;

/// What a pattern of symbols pays: one icon id per reel, left to right, where -1 takes any symbol. A line always has
/// five entries.
struct PayLine {
    static constexpr int maxLength = 5;

    PayLine() = default;
    PayLine(std::vector<int> newLine, int linePay, int lineFreeSpins);
    /// A copy with its own entries; the event and multipliers come along.
    static PayLine CopyOf(const PayLine& pLine);

    std::vector<int> line = std::vector<int>(maxLength, -1);
    int pay = 0;
    int freeSpins = 0;
    bool showEvent = false;
    /// Raised after a spin in which the line is among the winners.
    CallbackList<> LineEvent;
    /// In percent of a level: what a win of the line adds to the level as the show raises its event.
    float levelProgress = 0;
    int payMult = 1;
    int freeSpinsMult = 1;
    bool useWildInFirstPosition = false;

    PALQ_JSON_FIELDS(line, pay, freeSpins, showEvent, payMult, freeSpinsMult, useWildInFirstPosition)

    /// Exactly five entries, cut or filled with -1.
    void RebuildLine();
    /// Also frees every position from workLength on.
    void ClampLine(int workLength);
    bool IsEqual(const PayLine& pLine, int workLength) const;
    static bool ContainEqualLine(const std::vector<PayLine>& list, const PayLine& pLine, int workLength);

    /// The positions at which a wild may stand in, in order.
    std::vector<int> GetPositionsForWild(int wild_id, const SlotController& slot) const;
    /// Copies of the line in which some of those positions need the wild instead.
    std::vector<PayLine> GetWildLines(const SlotController& slot);

    /// The chance that the reels stop on the line, from the shares of their strips.
    float GetProbability(const SlotController& slot) const;
    float GetPayOutProb(const SlotController& slot) const {
        return GetProbability(slot) * 100 * static_cast<float>(pay);
    }
    std::vector<std::string> Names(const std::vector<SlotIcon>& icons, int length) const;
    std::string ToString(const std::vector<SlotIcon>& sprites, int length) const;
};

/// A list of pay lines for a number of reels.
struct PayTable {
    int reelsCount = 0;
    std::vector<PayLine> payLines;

    void Rebuild() {
        for (PayLine& payLine : payLines) {
            payLine.RebuildLine();
        }
    }
};

/// What so many scatter symbols pay, wherever they lie.
struct ScatterPay {
    int scattersCount = 3;
    int pay = 0;
    int freeSpins = 0;
    int payMult = 1;
    int freeSpinsMult = 1;
    CallbackList<> WinEvent;
    /// In percent of a level, added as the show raises the event.
    float levelProgress = 0;

    PALQ_JSON_FIELDS(scattersCount, pay, freeSpins, payMult, freeSpinsMult)
};

} // namespace palq::slot
