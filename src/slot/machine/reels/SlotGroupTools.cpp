/*
 * Answers questions about a reel's rows and strip, and gives designers tools to inspect and edit
 * both. The row queries read what the ray casters hold, so a row emptied at the start of a spin
 * matches nothing until it reads again. The strip tools work on symbOrder and leave the icons
 * already on the tiles alone. CreateSlotCylinder takes its symbol shares from here, and with
 * debugreel set the top tile is marked there and after each main turn.
 */
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "slot/machine/helpers/ListWrapper.hpp"
#include "slot/machine/reels/RayCaster.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"

namespace palq::slot {
namespace {

constexpr int kTripleLength = 3;

} // namespace

bool SlotGroupBehavior::HasSymbolInAnyRayCaster(int symbID, std::vector<Ref<SlotSymbol>>& slotSymbolsWithId) const {
    slotSymbolsWithId.clear();
    for (const Ref<RayCaster>& row : rayCasters) {
        if (row && row->Symbol() && row->Symbol()->IconID() == symbID) {
            slotSymbolsWithId.push_back(row->Symbol());
        }
    }
    return !slotSymbolsWithId.empty();
}

int SlotGroupBehavior::GetRaycasterIndex(const Ref<RayCaster>& rC) const {
    // A null argument would otherwise match an unset row in the list and return its index.
    if (!rC) {
        return -1;
    }
    const auto found = std::ranges::find(rayCasters, rC);
    return found == rayCasters.end() ? -1 : static_cast<int>(found - rayCasters.begin());
}

// Counts each id along the strip, then divides by the strip's length: strip 0, 1, 1, 2 with three
// icons gives 0.25, 0.5, 0.25. An id without an icon makes at() throw.
std::vector<float> SlotGroupBehavior::GetReelSymbHitPropabilities(const std::vector<SlotIcon>& icons) const {
    if (icons.empty()) {
        return {};
    }
    std::vector<float> shares(icons.size(), 0);
    for (const int id : symbOrder) {
        ++shares.at(id);
    }
    for (float& share : shares) {
        share /= static_cast<float>(symbOrder.size());
    }
    return shares;
}

void SlotGroupBehavior::Validate() {
    // In percent: 20 is the 0.2 at which NextRotateCylinderEase caps the spread of the start
    // delay.
    constexpr int kLargestRandomize = 20;
    spinSpeedMultiplier = std::max(0, spinSpeedMultiplier);
    spinStartDelay = std::max(0.0f, spinStartDelay);
    spinStartRandomize = std::clamp(spinStartRandomize, 0, kLargestRandomize);
    addRotateTime = std::max(0.0f, addRotateTime);
}

void SlotGroupBehavior::CreateTriples() {
    triples.clear();
    const int length = static_cast<int>(symbOrder.size());
    for (int position = 0; position < length; ++position) {
        std::vector<int> ids;
        ids.reserve(kTripleLength);
        for (int step = 0; step < kTripleLength; ++step) {
            // The strip is a ring, so triples run over its end: on 5, 6, 7, 8 the one from
            // position 3 is 8, 5, 6. An empty strip never gets here and leaves no triples.
            ids.push_back(symbOrder.at((position + step) % length));
        }
        triples.emplace_back(std::move(ids), length - 1);
    }
}

Triple SlotGroupBehavior::GetRandomTriple() const {
    const int length = static_cast<int>(symbOrder.size());
    const int position = Random::Range(0, length);
    std::vector<int> ids;
    ids.reserve(kTripleLength);
    for (int step = 0; step < kTripleLength; ++step) {
        ids.push_back(symbOrder.at((position + step) % length));
    }
    return {std::move(ids), length - 1};
}

void SlotGroupBehavior::OrderTostring() const {
    std::vector<std::string> entries;
    entries.reserve(symbOrder.size());
    for (std::size_t position = 0; position < symbOrder.size(); ++position) {
        entries.push_back(fmt::format("{}) {}", position, symbOrder[position]));
    }
    Log::Info("{}", fmt::join(entries, "; "));
}

std::string SlotGroupBehavior::CheckRaycasters() const {
    if (rayCasters.empty()) {
        return "need to setup raycasters";
    }
    std::string report;
    for (std::size_t index = 0; index < rayCasters.size(); ++index) {
        report += rayCasters[index] ? fmt::format("{}){}; ", index, rayCasters[index]->Object().Name())
                                    : fmt::format("{})raycaster - null; ", index);
    }
    return report;
}

void SlotGroupBehavior::SetDefaultChildRaycasters() {
    // Replaces the whole list, inactive children included. The order found becomes the row order,
    // and CreateSlotCylinder takes the last entry as the bottom row when baseLink is set.
    rayCasters = Object().GetAllInChildren<RayCaster>(IncludeInactive::Yes);
}

std::string SlotGroupBehavior::OrderToJsonString() const {
    return ToJson(ListWrapperStruct<int>(symbOrder));
}

void SlotGroupBehavior::SetOrderFromJson() {
    Log::Info("old reel symborder json: {}", OrderToJsonString());
    if (orderJsonString.empty()) {
        Log::Info("orderJsonString : empty");
        return;
    }
    const auto read = FromJson<ListWrapperStruct<int>>(orderJsonString);
    // An empty list read from the text keeps the present strip, since laying symbols takes a
    // position modulo its length.
    if (!read.list.empty()) {
        symbOrder = read.list;
    }
}

// Earlier marks are taken off first by rebuilding the name from the index, so that prefixes don't
// pile up when the same tile is on top again. With top 2, the third tile becomes "Top -
// SlotSymbol: 02". The argument must be an index into slotSymbols, as at() throws otherwise.
void SlotGroupBehavior::SignTopSymbol(int top) {
    for (std::size_t index = 0; index < slotSymbols.size(); ++index) {
        SceneObject& tile = slotSymbols[index]->Object();
        if (tile.Name().find("Top") != std::string::npos) {
            tile.SetName(fmt::format("SlotSymbol: {:02}", index));
        }
    }
    SceneObject& tile = slotSymbols.at(top)->Object();
    tile.SetName("Top - " + tile.Name());
}

} // namespace palq::slot
