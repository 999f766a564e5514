/*
 * Checks a machine's setup before it starts and returns the first fault found as text, or an empty
 * string when none is found. The checks run from the parts the machine needs, through its reels,
 * to its icon ids and pay tables. Their order matters: FindReelFault proves a reel present before
 * its rows are counted.
 */
#include "slot/machine/SlotController.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"

namespace palq::slot {
namespace {

constexpr int kTilesAhead = 3;

bool Pays(int pay, int freeSpins) {
    return pay > 0 || freeSpins > 0;
}

std::string FindReelFault(const Ref<SlotGroupBehavior>& reel, int icons) {
    if (!reel) {
        return "is missing";
    }
    if (reel->symbOrder.empty()) {
        return "has an empty strip";
    }
    if (reel->rayCasters.empty()) {
        return "has no rows to read";
    }
    // Ids are indexes into the icons, so with 8 icons a strip may hold 0 to 7.
    for (const int id : reel->symbOrder) {
        if (id < 0 || id >= icons) {
            return fmt::format("holds the icon id {}, but there are {} icons", id, icons);
        }
    }
    return {};
}

} // namespace

std::string SlotController::FindMachineFault() const {
    const int icons = static_cast<int>(slotIcons.size());
    const auto outOfRange = [icons](int id) { return id < 0 || id >= icons; };
    if (!controls || !winController) {
        return "it needs its controls and its win controller";
    }
    if (!tileTemplate) {
        return "it has no tile template";
    }
    if (slotGroupsBeh.empty()) {
        return "it has no reels";
    }
    for (std::size_t index = 0; index < slotGroupsBeh.size(); ++index) {
        if (std::string fault = FindReelFault(slotGroupsBeh[index], icons); !fault.empty()) {
            return fmt::format("reel {} {}", index + 1, fault);
        }
        // The tape is laid two tiles ahead of the top row, out of sight.
        const int leastTiles = static_cast<int>(slotGroupsBeh[index]->rayCasters.size()) + kTilesAhead;
        // With 3 rows the least is 3 + 3 = 6 tiles, so a slotTilesCount of 5 is refused and 6
        // passes.
        if (slotTilesCount < leastTiles) {
            return fmt::format("reel {} needs {} tiles at least, and has {}", index + 1, leastTiles, slotTilesCount);
        }
    }
    bool rewards = false;
    for (std::size_t index = 0; index < payTable.size(); ++index) {
        for (const int id : payTable[index].line) {
            // Only the upper end is tested here: with 8 icons, 8 is refused, while a negative id
            // passes.
            if (id >= icons) {
                return fmt::format("pay line {} wants the icon id {}, but there are {} icons", index + 1, id, icons);
            }
        }
        rewards = rewards || Pays(payTable[index].pay, payTable[index].freeSpins);
    }
    if (useWild && outOfRange(wild_id)) {
        return fmt::format("the wild's icon id {} is not one of its {} icons", wild_id, icons);
    }
    if (useScatter && outOfRange(scatter_id)) {
        return fmt::format("the scatter's icon id {} is not one of its {} icons", scatter_id, icons);
    }
    for (const ScatterPay& scatterPay : scatterPayTable) {
        // Scatter pays count only while useScatter is on, so a machine whose lines pay nothing
        // cannot pass on an unused scatter table.
        rewards = rewards || (useScatter && Pays(scatterPay.pay, scatterPay.freeSpins));
    }
    if (!rewards) {
        return "nothing in its pay table pays";
    }
    return {};
}

} // namespace palq::slot
