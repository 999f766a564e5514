#include "game/core/level/LevelCheck.hpp"

#include <algorithm>

#include "engine/core/Find.hpp"
#include "game/core/level/ConveyerBeltInfo.hpp"
#include "game/core/level/LevelData.hpp"

namespace palq {
namespace {

using Reason = std::optional<std::string>;
/// A column and a row, or a step or a size in cells.
using Place = glm::ivec2;

Place PlaceOf(int cell) {
    return {cell % kBoardSize, cell / kBoardSize};
}

/// Null off the board, and where the cell has no such layer.
const PanelData* LayerAt(const LevelData& level, Place place, PanelType type) {
    if (place.x < 0 || place.x >= kBoardSize || place.y < 0 || place.y >= kBoardSize) {
        return nullptr;
    }
    return FindFirst(level.panels.at(place.x + (kBoardSize * place.y)).listinfo, &PanelData::paneltype, type);
}

/// The four parts of a 2x2 layer follow its first in the enumeration: top left, top right, bottom left, bottom right.
Reason CheckSquare(const LevelData& level, int cell, PanelType part, PanelType first, std::string_view what) {
    const auto offsetOf = [](int quarter) { return Place(quarter % 2, quarter / 2); };
    const Place corner = PlaceOf(cell) - offsetOf(ToInt(part) - ToInt(first));
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto wanted = static_cast<PanelType>(ToInt(first) + quarter);
        if (!LayerAt(level, corner + offsetOf(quarter), wanted)) {
            return fmt::format("the {} lacks its part {}", what, wanted);
        }
    }
    return std::nullopt;
}

Reason CheckRelic(const LevelData& level, int cell, const PanelData& relic) {
    constexpr std::array kSizes{Place(2, 1), Place(1, 2), Place(2, 2), Place(3, 2), Place(2, 3)};
    if (!IsDefined(static_cast<SteleType>(relic.defence))) {
        return fmt::format("there is no relic shape {}", relic.defence);
    }
    const Place size = kSizes.at(relic.defence - ToInt(SteleType::Stele_2X1));
    const Place anchor = PlaceOf(relic.value);
    const Place within = PlaceOf(cell) - anchor;
    if (within.x < 0 || within.x >= size.x || within.y < 0 || within.y >= size.y) {
        return "the relic's anchor is not the top left cell of its shape";
    }
    for (int part = 0; part < size.x * size.y; ++part) {
        const Place place = anchor + Place(part % size.x, part / size.x);
        const PanelData* other = LayerAt(level, place, PanelType::Relic);
        if (!other || other->value != relic.value || other->defence != relic.defence) {
            return fmt::format("the relic lacks its cell ({}, {})", place.x, place.y);
        }
    }
    return std::nullopt;
}

std::optional<ConveyerBeltInfo> BeltAt(const LevelData& level, Place place) {
    const PanelData* layer = LayerAt(level, place, PanelType::ConveyerBelt);
    try {
        return layer ? std::optional(FromJson<ConveyerBeltInfo>(layer->addData)) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

Reason CheckBelt(const LevelData& level, int cell) {
    constexpr std::array kSteps{Place(-1, 0), Place(0, -1), Place(1, 0), Place(0, 1)};
    const std::optional<ConveyerBeltInfo> belt = BeltAt(level, PlaceOf(cell));
    if (!belt || !IsDefined(belt->Type) || !IsDefined(belt->Dir_In) || !IsDefined(belt->Dir_Out)) {
        return "the belt's data cannot be read";
    }
    if (belt->Type != ConveyerBeltType::Start) {
        const bool fed = LayerAt(level, PlaceOf(cell) + kSteps.at(ToInt(belt->Dir_In)), PanelType::ConveyerBelt);
        return fed ? Reason() : fmt::format("no belt leads in from the side {}", belt->Dir_In);
    }
    for (int other = 0; other < kCellCount; ++other) {
        const std::optional<ConveyerBeltInfo> end = BeltAt(level, PlaceOf(other));
        if (end && end->Type == ConveyerBeltType::End && end->WaropIndex == belt->WaropIndex) {
            return std::nullopt;
        }
    }
    return "the belt that starts here has no end";
}

Reason CheckLayer(const LevelData& level, int cell, const PanelData& layer) {
    using enum PanelType;
    const PanelType type = layer.paneltype;
    if (!IsDefined(type)) {
        return fmt::format("there is no layer kind {}", type);
    }
    if (type >= Cake_A && type <= Cake_D) {
        return CheckSquare(level, cell, type, Cake_A, "cake");
    }
    if (type >= JewelTree_A && type <= JewelTree_D) {
        return CheckSquare(level, cell, type, JewelTree_A, "jewel tree");
    }
    if (type == Relic) {
        return CheckRelic(level, cell, layer);
    }
    if (type == ConveyerBelt) {
        return CheckBelt(level, cell);
    }
    if ((type == Warp_In || type == Warp_Out) && (layer.value < 0 || layer.value > kMaxWarpValue)) {
        return fmt::format("the warp's value is {}, not from 0 to {}", layer.value, kMaxWarpValue);
    }
    return std::nullopt;
}

bool IsSide(DROP_DIR direction) {
    return direction >= DROP_DIR::U && direction <= DROP_DIR::R;
}

constexpr auto kIsDefined = [](auto value) { return IsDefined(value); };

Reason CheckCell(const LevelData& level, int cell) {
    if (level.isUseGravity && std::ranges::none_of(level.DropDirs.at(cell), IsSide)) {
        return "it has no drop direction";
    }
    if (!level.DropDirs.empty() && !std::ranges::all_of(level.DropDirs.at(cell), kIsDefined)) {
        return "there is no such drop direction";
    }
    if (!IsDefined(level.items.at(cell)) || !IsDefined(level.colors.at(cell))) {
        return fmt::format("there is no piece of kind {} and colour {}", level.items.at(cell), level.colors.at(cell));
    }
    for (const PanelData& layer : level.panels.at(cell).listinfo) {
        if (Reason reason = CheckLayer(level, cell, layer)) {
            return reason;
        }
    }
    return std::nullopt;
}

Reason CheckColors(const LevelData& level) {
    const std::vector<float>& odds = level.appearColorProbability;
    if (!odds.empty() && odds.size() != kColorCount) {
        return fmt::format("appearColorProbability has {} entries, not {}", odds.size(), kColorCount);
    }
    const bool evenOdds = std::ranges::all_of(odds, [](float weight) { return weight == 0; });
    int appearing = 0;
    for (int color = 0; color < kColorCount; ++color) {
        appearing += level.appearColor.at(color) && (evenOdds || odds.at(color) > 0) ? 1 : 0;
    }
    return appearing >= 2 ? Reason() : "fewer than two colours can appear";
}

Reason CheckWhole(const LevelData& level) {
    // CreateGravity appends, so a level that it has been called on twice holds the directions of two boards.
    const std::size_t directions = level.DropDirs.size();
    if (directions % kCellCount != 0 || (level.isUseGravity && directions == 0)) {
        return fmt::format("DropDirs has {} entries, not {}", directions, kCellCount);
    }
    for (const int cell : level.focus) {
        if (cell < 0 || cell >= kCellCount) {
            return fmt::format("the focus names cell {}, which is off the board", cell);
        }
    }
    if (!IsDefined(level.Mystery_SettingType) || !IsDefined(level.S_Tree_SettingType)) {
        return "there is no such setting of the mystery pieces or the trees";
    }
    if (!std::ranges::all_of(level.JewelTreeItem, kIsDefined) ||
        !std::ranges::all_of(level.JewelTreeItemColor, kIsDefined)) {
        return "there is no such piece or colour for a jewel tree to release";
    }
    return CheckColors(level);
}

} // namespace

std::string LevelFault::ToString() const {
    return Cell ? fmt::format("cell ({}, {}): {}", PlaceOf(*Cell).x, PlaceOf(*Cell).y, Reason) : Reason;
}

std::optional<LevelFault> FindLevelFault(const LevelData& level) {
    if (const Reason reason = CheckWhole(level)) {
        return LevelFault{.Reason = *reason};
    }
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (const Reason reason = CheckCell(level, cell)) {
            return LevelFault{cell, *reason};
        }
    }
    return std::nullopt;
}

} // namespace palq
