/*
 * Keeps pay-line patterns at five entries and derives from them the variants in which wilds stand
 * in, the odds of a hit and readable text. GetWildLines asks GetPositionsForWild where a wild may
 * go, then writes it into copies made by CopyOf, so the line's own pattern stays as it is. A
 * negative entry counts as any symbol for wild placement, odds and names.
 */
#include "slot/machine/lines/PayLine.hpp"

#include "slot/machine/SlotController.hpp"
#include "slot/machine/helpers/ComboCounter.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"

namespace palq::slot {

PayLine::PayLine(std::vector<int> newLine, int linePay, int lineFreeSpins)
    : line(std::move(newLine)), pay(linePay), freeSpins(lineFreeSpins) {
    // A short pattern becomes whole here: {3, 3, 3} turns into {3, 3, 3, -1, -1}, which leaves the
    // last two reels free.
    RebuildLine();
}

// The fields are copied by hand, so a new field needs its own statement here. showEvent and
// useWildInFirstPosition are not carried over and start as false.
PayLine PayLine::CopyOf(const PayLine& pLine) {
    PayLine copy;
    copy.line = pLine.line;
    copy.RebuildLine();
    copy.LineEvent = pLine.LineEvent;
    copy.levelProgress = pLine.levelProgress;
    copy.pay = pLine.pay;
    copy.freeSpins = pLine.freeSpins;
    copy.payMult = pLine.payMult;
    copy.freeSpinsMult = pLine.freeSpinsMult;
    return copy;
}

void PayLine::RebuildLine() {
    line.resize(maxLength, -1);
}

// With a workLength of 3, positions 3 and 4 become -1. Zero or less frees the whole line, and 5 or
// more frees nothing further.
void PayLine::ClampLine(int workLength) {
    RebuildLine();
    for (int position = std::max(0, workLength); position < maxLength; ++position) {
        line.at(position) = -1;
    }
}

// Compares the whole patterns whatever workLength is. Pays are ignored, so two lines with one
// pattern and different pays count as equal.
bool PayLine::IsEqual(const PayLine& pLine, int /*workLength*/) const {
    return pLine.line == line;
}

bool PayLine::ContainEqualLine(const std::vector<PayLine>& list, const PayLine& pLine, int workLength) {
    return std::ranges::any_of(list, [&](const PayLine& listed) { return listed.IsEqual(pLine, workLength); });
}

std::vector<int> PayLine::GetPositionsForWild(int wild_id, const SlotController& slot) const {
    std::vector<int> positions;
    bool first = true;
    const int reels = std::min<int>(static_cast<int>(slot.slotGroupsBeh.size()), static_cast<int>(line.size()));
    for (int a = 0; a < reels; ++a) {
        const int id = line.at(a);
        // Every negative id takes any symbol, as it does when a line is matched.
        if (id < 0 || id == wild_id) {
            continue;
        }
        // The first position that names a symbol stays that symbol, unless wilds may lead.
        if (std::exchange(first, false) && !slot.useWildInFirstPosition) {
            continue;
        }
        if (slot.slotIcons.at(id).useWildSubstitute) {
            positions.push_back(a);
        }
    }
    return positions;
}

std::vector<PayLine> PayLine::GetWildLines(const SlotController& slot) {
    std::vector<PayLine> variants;
    if (!slot.useWild) {
        return variants;
    }
    useWildInFirstPosition = slot.useWildInFirstPosition;
    const std::vector<int> positions = GetPositionsForWild(slot.wild_id, slot);
    // Where wilds may lead, at least one candidate must keep its symbol: three candidates allow
    // two wilds. With no candidates the limit is -1, so no variant is made.
    const int most = static_cast<int>(positions.size()) - (useWildInFirstPosition ? 1 : 0);
    ComboCounter counter(positions);
    while (counter.Next()) {
        const int wilds = static_cast<int>(std::ranges::count(counter.combo, 1));
        if (wilds > most) {
            continue;
        }
        PayLine variant = CopyOf(*this);
        for (std::size_t digit = 0; digit < positions.size(); ++digit) {
            if (counter.combo[digit] == 1) {
                variant.line.at(positions[digit]) = slot.wild_id;
            }
        }
        // A combination without wilds reproduces the line itself and is dropped here, as is a
        // repeated pattern.
        if (!IsEqual(variant, maxLength) && !ContainEqualLine(variants, variant, maxLength)) {
            variants.push_back(std::move(variant));
        }
    }
    return variants;
}

float PayLine::GetProbability(const SlotController& slot) const {
    const auto& reels = slot.slotGroupsBeh;
    // The loop below indexes the line by reel without a check, so a line shorter than the machine
    // has to leave here.
    if (reels.empty() || line.size() < reels.size()) {
        return 0;
    }
    float probability = 1;
    // The shares multiply because each reel stops on its own: 0.1, 0.2 and 0.1 give 0.002. A free
    // position leaves the product unchanged.
    for (std::size_t reel = 0; reel < reels.size(); ++reel) {
        if (line[reel] >= 0) {
            probability *= reels[reel]->GetReelSymbHitPropabilities(slot.slotIcons).at(line[reel]);
        }
    }
    return probability;
}

std::vector<std::string> PayLine::Names(const std::vector<SlotIcon>& icons, int length) const {
    std::vector<std::string> names;
    for (int position = 0; position < length && position < std::ssize(line); ++position) {
        const int id = line[position];
        if (id < 0) {
            names.emplace_back("any");
        } else {
            names.push_back(id < std::ssize(icons) && icons[id].iconSprite ? icons[id].iconSprite.Name() : "failed");
        }
    }
    return names;
}

std::string PayLine::ToString(const std::vector<SlotIcon>& sprites, int length) const {
    std::string text;
    const std::vector<std::string> names = Names(sprites, length);
    for (std::size_t position = 0; position < names.size(); ++position) {
        text += names[position];
        if (static_cast<int>(position) + 1 < std::ssize(line)) {
            text += ";";
        }
    }
    return text;
}

} // namespace palq::slot
