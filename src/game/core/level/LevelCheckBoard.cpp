/*
 * Checks what depends on how cells lie next to each other: that conveyor belts join up, and that
 * the board has a floor, room for a match and a supply of new pieces. CheckBelt looks at one cell
 * and its neighbours, so a belt is proved whole only once each of its cells has passed. CheckFloor
 * judges the entire board and follows falls backwards, from a floor cell through holes to where
 * pieces come in. Nothing is cached; belt data is parsed afresh from the layer's text at each
 * look.
 */
#include <algorithm>

#include "game/core/level/ConveyerBeltInfo.hpp"
#include "game/core/level/LevelCheckParts.hpp"

namespace palq::level_check {
namespace {

/// By ConveyerBeltDir.
constexpr std::array kBeltSteps{Place(-1, 0), Place(0, -1), Place(1, 0), Place(0, 1)};

// Opposite sides are two apart in the order left, up, right, down: right is 2, and (2 + 2) % 4
// gives 0, left.
ConveyerBeltDir Opposite(ConveyerBeltDir side) {
    return static_cast<ConveyerBeltDir>((ToInt(side) + 2) % std::ssize(kBeltSteps));
}

// Empty both for a cell without a belt and for one whose addData does not parse. A neighbour that
// cannot be read thus counts as no belt.
std::optional<ConveyerBeltInfo> BeltAt(const LevelData& level, Place place) {
    const PanelData* layer = LayerAt(level, place, PanelType::ConveyerBelt);
    try {
        return layer ? std::optional(FromJson<ConveyerBeltInfo>(layer->addData)) : std::nullopt;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

/// How many cells of the board are of that role in the belt with that index.
int CountBelts(const LevelData& level, int index, ConveyerBeltType type) {
    int count = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        const std::optional<ConveyerBeltInfo> belt = BeltAt(level, PlaceOf(cell));
        count += belt && belt->WaropIndex == index && belt->Type == type ? 1 : 0;
    }
    return count;
}

/// The cell on that side holds a cell of the same belt, which hands its pieces to this one, or takes them from it.
bool IsLinked(const LevelData& level, const ConveyerBeltInfo& belt, Place place, ConveyerBeltDir side, bool inwards) {
    // The side must be a defined one, or the lookup throws; CheckBelt sees to that first.
    const std::optional<ConveyerBeltInfo> other = BeltAt(level, place + kBeltSteps.at(ToInt(side)));
    if (!other || other->WaropIndex != belt.WaropIndex) {
        return false;
    }
    // If this cell takes its pieces in from the left, the left neighbour must send its own out to
    // the right. An End hands nothing on and a Start takes nothing in, so their unused direction
    // is not compared.
    return inwards ? other->Type != ConveyerBeltType::End && other->Dir_Out == Opposite(side)
                   : other->Type != ConveyerBeltType::Start && other->Dir_In == Opposite(side);
}

bool HasFloor(const LevelData& level, Place place) {
    return LayerAt(level, place, PanelType::Default_Full) != nullptr;
}

/// Three cells in a line, or four in a square, from this one to the right and downwards.
bool HasRoomToMatch(const LevelData& level, Place place) {
    const auto allFloor = [&](std::initializer_list<Place> steps) {
        return std::ranges::all_of(steps, [&](Place step) { return HasFloor(level, place + step); });
    };
    return allFloor({{0, 0}, {1, 0}, {2, 0}}) || allFloor({{0, 0}, {0, 1}, {0, 2}}) ||
           allFloor({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
}

/// The neighbour on the side from which a cell receives its pieces.
Place SourceOf(Place place, DROP_DIR from) {
    constexpr std::array kSources{Place(0, -1), Place(0, 1), Place(-1, 0), Place(1, 0)};
    return place + kSources.at(ToInt(from));
}

std::vector<DROP_DIR> SidesOf(const LevelData& level, Place place) {
    // Pieces then fall straight down, whatever DropDirs may hold.
    if (!level.isUseGravity) {
        return {DROP_DIR::U};
    }
    std::vector<DROP_DIR> sides = level.DropDirs.at(IndexOf(place));
    std::erase(sides, DROP_DIR::List);
    return sides;
}

/// Whether a piece that falls into the cell from that side comes from the top of the board, passing holes on the way,
/// or from an empty creator, where the refill makes new pieces.
bool FallsFromTheTop(const LevelData& level, Place place, DROP_DIR from) {
    Place source = SourceOf(place, from);
    // The count of steps ends the walk where holes feed one another in a ring, such as two that
    // each name the other. The source is then still on the board, and the answer is no.
    for (int step = 0; step < kCellCount && IsOnBoard(source); ++step) {
        if (LayerAt(level, source, PanelType::Creator_Empty)) {
            return true;
        }
        const std::vector<DROP_DIR> sides = SidesOf(level, source);
        // Only a hole lets pieces through. With holes in rows 0 and 1, a cell in row 2 is fed from
        // the top; with a floor in row 1 it is not, as the pieces come in further up.
        if (!LayerAt(level, source, PanelType::Default_Empty) || sides.empty()) {
            return false;
        }
        // Of a hole with more than one side, only the first is followed.
        source = SourceOf(source, sides.front());
    }
    // Leaving the board by any edge counts, so under gravity from the left the way in is the left
    // edge.
    return !IsOnBoard(source);
}

bool IsSpawnPoint(const LevelData& level, Place place) {
    // With gravity both the cell's column and its row have to be open; without it the row's
    // setting is ignored.
    if (!HasFloor(level, place) || !level.defaultSpawnLine.at(place.x) ||
        (level.isUseGravity && !level.defaultSpawnLineY.at(place.y))) {
        return false;
    }
    return std::ranges::any_of(SidesOf(level, place),
                               [&](DROP_DIR from) { return FallsFromTheTop(level, place, from); });
}

bool HasCreator(const LevelData& level) {
    return std::ranges::any_of(level.panels, [](const Pannels& cell) {
        return std::ranges::any_of(cell.listinfo, [](const PanelData& layer) { return IsCreator(layer.paneltype); });
    });
}

} // namespace

// Goes by the order of the enumeration, so a kind added between the two bounds becomes a creator,
// and one added elsewhere has to be named here.
bool IsCreator(PanelType kind) {
    return (kind >= PanelType::Creator_Key_TimeBomb && kind <= PanelType::Creator_Food) ||
           kind == PanelType::Creator_FireTimeBomb;
}

// One spawn point is enough to open its column, also when its pieces come in from the side.
LevelData::SpawnLine SpawnColumns(const LevelData& level) {
    LevelData::SpawnLine columns{};
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (IsSpawnPoint(level, PlaceOf(cell))) {
            columns.at(PlaceOf(cell).x) = true;
        }
    }
    return columns;
}

Reason CheckBelt(const LevelData& level, int cell) {
    const Place place = PlaceOf(cell);
    const std::optional<ConveyerBeltInfo> belt = BeltAt(level, place);
    // CheckLayer calls this only for a cell with a belt, so an empty result means data that does
    // not parse.
    if (!belt || !IsDefined(belt->Type) || !IsDefined(belt->Dir_In) || !IsDefined(belt->Dir_Out)) {
        return "the belt's data cannot be read";
    }
    // Cells belong together by index alone, so a second Start or End means that two belts share
    // one.
    for (const ConveyerBeltType end : {ConveyerBeltType::Start, ConveyerBeltType::End}) {
        if (CountBelts(level, belt->WaropIndex, end) > 1) {
            return fmt::format("two belts have the index {}", belt->WaropIndex);
        }
    }
    if (belt->Type == ConveyerBeltType::Start && CountBelts(level, belt->WaropIndex, ConveyerBeltType::End) == 0) {
        return "the belt that starts here has no end";
    }
    // An End without a Start needs no test of its own. Each cell has one way out, so going back
    // from an End cannot run in a circle, and some cell on the way fails here.
    if (belt->Type != ConveyerBeltType::Start && !IsLinked(level, *belt, place, belt->Dir_In, true)) {
        // Tells a neighbour that has a belt, but does not lead here, from one that has none.
        return LayerAt(level, place + kBeltSteps.at(ToInt(belt->Dir_In)), PanelType::ConveyerBelt)
                   ? fmt::format("the belt on the side {} is another, or leads elsewhere", belt->Dir_In)
                   : fmt::format("no belt leads in from the side {}", belt->Dir_In);
    }
    if (belt->Type != ConveyerBeltType::End && !IsLinked(level, *belt, place, belt->Dir_Out, false)) {
        return fmt::format("the belt leads out to the side {}, where no cell of it takes the pieces", belt->Dir_Out);
    }
    return std::nullopt;
}

Reason CheckFloor(const LevelData& level, Vetting vetting) {
    // A board drawn to try a rule may be too small to match on or run dry.
    if (vetting == Vetting::Board) {
        return std::nullopt;
    }
    bool hasFloor = false;
    bool hasRoom = false;
    for (int cell = 0; cell < kCellCount; ++cell) {
        hasFloor = hasFloor || HasFloor(level, PlaceOf(cell));
        hasRoom = hasRoom || HasRoomToMatch(level, PlaceOf(cell));
    }
    // Comes before the test for room, which would fail as well and name the less plain cause.
    if (!hasFloor) {
        return "no cell has a floor: the board is all holes";
    }
    if (!hasRoom) {
        return "no three cells in a line, nor four in a square, have a floor, so nothing can ever match";
    }
    const LevelData::SpawnLine columns = SpawnColumns(level);
    // A creator anywhere makes up for having no open column.
    if (std::ranges::none_of(columns, std::identity()) && !HasCreator(level)) {
        return fmt::format(
            "nothing refills the board: defaultSpawnLine{} opens no cell at the top of a fall, and no "
            "cell has a creator",
            level.isUseGravity ? " with defaultSpawnLineY" : "");
    }
    return std::nullopt;
}

} // namespace palq::level_check
