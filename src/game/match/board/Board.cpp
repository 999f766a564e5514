/*
 * Answers where things lie around a cell: its neighbours, the squares and lines of cells about it,
 * the cells that feed it and those it feeds. What depends on gravity is read from one row of a
 * table, picked by a drop direction, so no method handles the four directions case by case.
 * Lookups may give an empty Ref where there is no cell. SetDrop_Dir is the one method here that
 * changes the cell.
 */
#include "game/match/board/Board.hpp"

#include <algorithm>

#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

/// The geometry of one drop direction.
struct Flow {
    SQR_DIR source;
    // Left and right are as seen when facing the source. Facing BOTTOM, the left hand points to
    // the right of the screen, hence BOTTOMRIGHT.
    SQR_DIR sourceLeft;
    SQR_DIR sourceRight;
    // In scene space, where y grows upward, unlike the grid's Y.
    Vec2 upstream;
    float degrees;
};

/// By DROP_DIR.
constexpr std::array<Flow, 4> kFlows{{
    {SQR_DIR::TOP, SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, {0, 1}, 0},
    {SQR_DIR::BOTTOM, SQR_DIR::BOTTOMRIGHT, SQR_DIR::BOTTOMLEFT, {0, -1}, 180},
    {SQR_DIR::LEFT, SQR_DIR::BOTTOMLEFT, SQR_DIR::TOPLEFT, {-1, 0}, 90},
    {SQR_DIR::RIGHT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMRIGHT, {1, 0}, -90},
}};

// The order is the numbering that Neighbor(int) takes, and the order in which Consumers lists
// cells.
constexpr std::array kSides{SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::RIGHT, SQR_DIR::LEFT};
constexpr Vec2 kTileSize{MatchDefines::TileWidth, MatchDefines::TileHeight};

const Flow& FlowOf(DROP_DIR dir) {
    return kFlows.at(ToInt(dir));
}

} // namespace

const Ref<Board>& Board::Neighbor(DROP_DIR dir) const {
    return Neighbor(dir == DROP_DIR::List ? SQR_DIR::NONE : FlowOf(dir).source);
}

const Ref<Board>& Board::Neighbor(int side) const {
    return Neighbor(side >= 0 && side < std::ssize(kSides) ? kSides.at(side) : SQR_DIR::NONE);
}

Board::List Board::GetBoardAround(int range, bool onlyboundary) const {
    return GetSquare(range, 1, onlyboundary);
}

Board::List Board::GetBoardAround2X2(int range, bool onlyboundary) const {
    return GetSquare(range, 2, onlyboundary);
}

// The core's top left cell is this one, so a core of 2 reaches one cell further right and down.
// Range 1 spans -1 to 1 (9 cells) for a core of 1, and -1 to 2 (16 cells, 12 on the boundary) for
// a core of 2. Places without a cell are skipped, so the list may be shorter.
Board::List Board::GetSquare(int range, int coreSize, bool onlyboundary) const {
    const int first = -range;
    const int last = range + coreSize - 1;
    List cells;
    for (int row = first; row <= last; ++row) {
        for (int column = first; column <= last; ++column) {
            const bool isOnEdge = row == first || row == last || column == first || column == last;
            if (Ref<Board> cell = MatchMgr->GetBoard(X + column, Y + row); cell && (isOnEdge || !onlyboundary)) {
                cells.push_back(std::move(cell));
            }
        }
    }
    return cells;
}

Board::List Board::GetBoardDir(SQR_DIR dir, int rimit) {
    List cells;
    for (Board* cell = this; cell && (rimit <= 0 || std::ssize(cells) < rimit); cell = cell->Neighbor(dir).Get()) {
        cells.emplace_back(cell);
    }
    return cells;
}

void Board::SetDrop_Dir(DROP_DIR dir) {
    // `dir` must be one of PossibleDrop_Dirs. Otherwise the index lands one past the end, and the
    // next Drop_Dir() throws.
    SeleteDropIndex = static_cast<int>(std::ranges::find(PossibleDrop_Dirs, dir) - PossibleDrop_Dirs.begin());
}

Board::List Board::Drops() const {
    List sources;
    for (const DROP_DIR dir : PossibleDrop_Dirs) {
        sources.push_back(Neighbor(dir));
    }
    return sources;
}

const Ref<Board>& Board::DropLeft() const {
    return Neighbor(FlowOf(Drop_Dir()).sourceLeft);
}

const Ref<Board>& Board::DropRight() const {
    return Neighbor(FlowOf(Drop_Dir()).sourceRight);
}

bool Board::HasSource(const Board& cell) const {
    // Looks at every possible direction, not just the selected one, so a cell counts as a source
    // even while pieces come from another side.
    return std::ranges::any_of(PossibleDrop_Dirs, [&](DROP_DIR dir) { return Neighbor(dir) == &cell; });
}

bool Board::Feeds(const Board& source, const Board& consumer) {
    return consumer.HasSource(source) && !source.IsPanelFixed() && !consumer.IsPanelFixed();
}

Board::List Board::Consumers(Link isLinked) const {
    List consumers;
    for (const SQR_DIR side : kSides) {
        if (const Ref<Board>& cell = Neighbor(side); cell && isLinked(*this, *cell)) {
            consumers.push_back(cell);
        }
    }
    return consumers;
}

Board::List Board::DropReference() const {
    return Consumers(&Feeds);
}

Board::List Board::GravityReference() const {
    return Consumers([](const Board& source, const Board& consumer) {
        return consumer.HasSource(source) && !consumer.m_IsCreatorEmpty;
    });
}

Vec3 Board::GetDropVector() const {
    return {FlowOf(Drop_Dir()).upstream, 0};
}

Vec3 Board::GetWarpDropVector() const {
    return {-FlowOf(Drop_Dir()).upstream * kTileSize, kWarpDepth};
}

void Board::SetDropRotation(SceneObject& object) const {
    object.SetLocalEulerAngles({0, 0, FlowOf(Drop_Dir()).degrees});
}

Vec3 Board::GetDropPanelPostion(PanelType type, bool rotate, float offsetX, float offsetY) const {
    // The product with the unit vector clears the other axis: with the source at TOP only offsetY
    // counts, and a positive one pushes the marker outward.
    const Vec2 toUpstreamEdge = FlowOf(Drop_Dir()).upstream * (kTileSize / 2.0f + Vec2(offsetX, offsetY));
    return {rotate ? toUpstreamEdge : -toUpstreamEdge, LayerDepth(type)};
}

} // namespace palq
