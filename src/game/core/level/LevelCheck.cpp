/*
 * Looks for the first fault that should keep a level from being played, and words it for a person
 * to read. FindLevelFault checks the level as a whole, then cell by cell its drop directions, its
 * piece and its layers, and finally the floor and the goals. The order matters, since later checks
 * index by values that earlier ones have vetted: the cells count on DropDirs having its full size,
 * and the search for spawn points counts on defined directions. An empty Reason means that a check
 * found nothing.
 */
#include "game/core/level/LevelCheck.hpp"

#include <algorithm>

#include "engine/core/Find.hpp"
#include "game/core/level/LevelCheckParts.hpp"
#include "game/core/level/LevelData.hpp"

namespace palq {
namespace level_check {
namespace {

/// The four parts of a 2x2 layer follow its first in the enumeration: top left, top right, bottom left, bottom right.
Reason CheckSquare(const LevelData& level, int cell, PanelType part, PanelType first, std::string_view what) {
    // Quarters 0 to 3 lie at (0, 0), (1, 0), (0, 1) and (1, 1).
    const auto offsetOf = [](int quarter) { return Place(quarter % 2, quarter / 2); };
    // Steps back from this part to the top left one. Cake_D at (5, 4) is quarter 3, so the corner
    // is (4, 3), and Cake_A is wanted there. Each part does this from its own cell, so a stray one
    // is found wherever it lies.
    const Place corner = PlaceOf(cell) - offsetOf(ToInt(part) - ToInt(first));
    for (int quarter = 0; quarter < 4; ++quarter) {
        const auto wanted = static_cast<PanelType>(ToInt(first) + quarter);
        // A square that hangs over the edge fails here as well, because LayerAt finds nothing off
        // the board.
        if (!LayerAt(level, corner + offsetOf(quarter), wanted)) {
            return fmt::format("the {} lacks its part {}", what, wanted);
        }
    }
    return std::nullopt;
}

// A relic's layer keeps its shape in defence and the index of its top left cell in value, and all
// cells of one relic must agree on both.
Reason CheckRelic(const LevelData& level, int cell, const PanelData& relic) {
    constexpr std::array kSizes{Place(2, 1), Place(1, 2), Place(2, 2), Place(3, 2), Place(2, 3)};
    // Has to come before the lookup of the size, which would throw for an unknown shape.
    if (!IsDefined(static_cast<SteleType>(relic.defence))) {
        return fmt::format("there is no relic shape {}", relic.defence);
    }
    const Place size = kSizes.at(relic.defence - ToInt(SteleType::Stele_2X1));
    const Place anchor = PlaceOf(relic.value);
    const Place within = PlaceOf(cell) - anchor;
    // Without this, a stray cell that names the anchor of a complete relic elsewhere would pass,
    // since the loop below looks only at that relic's cells. For a 3x2 shape anchored at (2, 5),
    // cell (4, 6) lies within at (2, 1), while (5, 5) is outside.
    if (within.x < 0 || within.x >= size.x || within.y < 0 || within.y >= size.y) {
        return "the relic's anchor is not the top left cell of its shape";
    }
    for (int part = 0; part < size.x * size.y; ++part) {
        // Goes row by row: in a 3x2 shape, part 4 is at (1, 1) from the anchor.
        const Place place = anchor + Place(part % size.x, part / size.x);
        const PanelData* other = LayerAt(level, place, PanelType::Relic);
        if (!other || other->value != relic.value || other->defence != relic.defence) {
            return fmt::format("the relic lacks its cell ({}, {})", place.x, place.y);
        }
    }
    return std::nullopt;
}

Reason CheckLayer(const LevelData& level, int cell, const PanelData& layer) {
    using enum PanelType;
    const PanelType type = layer.paneltype;
    if (!IsDefined(type)) {
        return fmt::format("there is no layer kind {}", type);
    }
    // LayerAt gives one layer for a kind, so the checks of squares, relics and belts would
    // overlook a second.
    if (std::ranges::count(level.panels.at(cell).listinfo, type, &PanelData::paneltype) > 1) {
        return fmt::format("it has two layers {}", type);
    }
    if (Reason reason = CheckStrength(layer)) {
        return reason;
    }
    // The two range tests rely on the four parts standing next to each other in the enumeration.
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

// Leaves out List, which may stand among a cell's directions but names no side to fall from.
bool IsSide(DROP_DIR direction) {
    return direction >= DROP_DIR::U && direction <= DROP_DIR::R;
}

constexpr auto kIsDefined = [](auto value) { return IsDefined(value); };

/// The pieces that are drawn and matched by their colour, for which a level gives one, or Rnd.
constexpr std::array kColoredPieces{
    ItemType::Normal,    ItemType::Butterfly,  ItemType::Line_X,    ItemType::Line_Y,   ItemType::Line_C,
    ItemType::Bomb,      ItemType::BonusCross, ItemType::BonusBomb, ItemType::TimeBomb, ItemType::FireTimeBomb,
    ItemType::JellyBear, ItemType::Chameleon,  ItemType::JellyFox,  ItemType::Key,      ItemType::Mystery};

Reason CheckDirections(const LevelData& level, int cell) {
    // Only a level without gravity gets here with none, as CheckWhole refuses the other case.
    if (level.DropDirs.empty()) {
        return std::nullopt;
    }
    const std::vector<DROP_DIR>& directions = level.DropDirs.at(cell);
    if (!std::ranges::all_of(directions, kIsDefined)) {
        return "there is no such drop direction";
    }
    // Without gravity the directions need only be defined; an empty or repeated one does no harm
    // to the checks, for SidesOf then takes every cell to be fed from above.
    if (!level.isUseGravity) {
        return std::nullopt;
    }
    if (std::ranges::none_of(directions, IsSide)) {
        return "it has no drop direction";
    }
    for (const DROP_DIR direction : directions) {
        if (std::ranges::count(directions, direction) > 1) {
            return fmt::format("it has the drop direction {} twice", direction);
        }
    }
    return std::nullopt;
}

Reason CheckCell(const LevelData& level, int cell) {
    if (Reason reason = CheckDirections(level, cell)) {
        return reason;
    }
    // Two kinds have a number and a name, but no piece that the game could make.
    const ItemType kind = level.items.at(cell);
    if (!IsDefined(kind) || !IsDefined(level.colors.at(cell)) || kind == ItemType::Dummy ||
        kind == ItemType::PigeonBox) {
        return fmt::format("there is no piece of kind {} and colour {}", kind, level.colors.at(cell));
    }
    // Rnd passes, as it stands for a colour still to be drawn. A piece outside the list, such as
    // Rainbow, may have None.
    if (level.colors.at(cell) == ColorType::None && std::ranges::count(kColoredPieces, kind) > 0) {
        return fmt::format("its {} has no colour", kind);
    }
    for (const PanelData& layer : level.panels.at(cell).listinfo) {
        if (Reason reason = CheckLayer(level, cell, layer)) {
            return reason;
        }
    }
    return std::nullopt;
}

Reason CheckWhole(const LevelData& level, Vetting vetting) {
    // CreateGravity appends, so a level that it has been called on twice holds the directions of two boards.
    const std::size_t directions = level.DropDirs.size();
    // Whole multiples pass, and the checks of cells read only the first kCellCount entries. Zero
    // is a multiple too, hence the separate test for a level with gravity.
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
    return CheckNumbers(level, vetting);
}

} // namespace

// Gives null off the board, so callers may step over an edge without testing first. The board is
// tested before the index is worked out, because a place beyond the right edge could otherwise
// pass for a cell of another row. The pointer leads into the level and is good only while that
// list is unchanged.
const PanelData* LayerAt(const LevelData& level, Place place, PanelType type) {
    return IsOnBoard(place) ? FindFirst(level.panels.at(IndexOf(place)).listinfo, &PanelData::paneltype, type)
                            : nullptr;
}

bool HasLayer(const LevelData& level, PanelType type) {
    return std::ranges::any_of(level.panels, [type](const Pannels& cell) {
        return std::ranges::count(cell.listinfo, type, &PanelData::paneltype) > 0;
    });
}

bool HasPiece(const LevelData& level, ItemType type) {
    return std::ranges::count(level.items, type) > 0;
}

} // namespace level_check

std::string LevelFault::ToString() const {
    using level_check::PlaceOf;
    return Cell ? fmt::format("cell ({}, {}): {}", PlaceOf(*Cell).x, PlaceOf(*Cell).y, Reason) : Reason;
}

std::optional<LevelFault> FindLevelFault(const LevelData& level, Vetting vetting) {
    using namespace level_check;
    if (const Reason reason = CheckWhole(level, vetting)) {
        // Cell stays empty, so ToString gives the reason without a place.
        return LevelFault{.Reason = *reason};
    }
    for (int cell = 0; cell < kCellCount; ++cell) {
        // Takes no vetting: a board drawn to try a rule has to keep the same rules for its cells
        // as a level.
        if (const Reason reason = CheckCell(level, cell)) {
            return LevelFault{cell, *reason};
        }
    }
    // Follows the cells because it traces falls through their directions, and a direction that is
    // not defined would make that lookup throw.
    if (const Reason reason = CheckFloor(level, vetting)) {
        return LevelFault{.Reason = *reason};
    }
    if (const Reason reason = CheckGoals(level, vetting)) {
        return LevelFault{.Reason = *reason};
    }
    return std::nullopt;
}

} // namespace palq
