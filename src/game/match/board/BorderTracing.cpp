/*
 * Groups the cells of a grid into connected regions and walks around one of them. Labeling has to
 * come first, because the walk tells cells apart only by their labels. At each corner
 * CheckMarchingSquare packs the four cells around it into a number, and NextStep turns that into a
 * step of one cell, until the walk is back at its start.
 */
#include "game/match/board/BorderTracing.hpp"

#include <algorithm>
#include <optional>

namespace palq {
namespace {

constexpr Point kLeft{-1, 0};
constexpr Point kRight{1, 0};
constexpr Point kUp{0, -1};
constexpr Point kDown{0, 1};

bool AreConnected(const MeshInfo& a, const MeshInfo& b, bool dir8) {
    const int dx = std::abs(a.x - b.x);
    const int dy = std::abs(a.y - b.y);
    // For a diagonal neighbor the larger distance is 1 but the sum is 2, so only dir8 connects it.
    // A cell is at distance 0 from itself and never matches.
    return (dir8 ? std::max(dx, dy) : dx + dy) == 1;
}

void Flood(ListMeshInfo& data, MeshInfo& cell, int label, bool dir8) {
    // The label is set before the search, which keeps the recursion from coming back to this cell.
    // The depth can reach the number of cells in the region.
    cell.Label = label;
    for (MeshInfo& other : data) {
        if (other.Exist && other.Label == 0 && AreConnected(cell, other, dir8)) {
            Flood(data, other, label, dir8);
        }
    }
}

/// The way on, clockwise around the region; nothing at a corner that is not on its edge.
std::optional<Point> NextStep(int square, Point previous) {
    switch (square) {
    case 0b0001:
    case 0b0011:
    case 0b0111:
        return kLeft;
    case 0b0010:
    case 0b0110:
    case 0b1110:
        return kUp;
    case 0b0100:
    case 0b1100:
    case 0b1101:
        return kRight;
    case 0b1000:
    case 0b1001:
    case 0b1011:
        return kDown;
    // Where two cells touch at a corner, the trace crosses from one to the other.
    case 0b0101:
        return previous == kDown ? kRight : kLeft;
    case 0b1010:
        return previous == kLeft ? kDown : kUp;
    default:
        return std::nullopt;
    }
}

} // namespace

const MeshInfo* ListMeshInfo::Find(int x, int y) const {
    const auto found = std::ranges::find_if(*this, [&](const MeshInfo& cell) { return cell.x == x && cell.y == y; });
    return found != end() ? &*found : nullptr;
}

int ListMeshInfo::LabelAt(int x, int y) const {
    const MeshInfo* cell = Find(x, y);
    return cell ? cell->Label : 0;
}

int ConnectedComponentLabeling(ListMeshInfo& data, bool dir8) {
    int regions = 0;
    for (MeshInfo& cell : data) {
        if (cell.Exist && cell.Label == 0) {
            Flood(data, cell, ++regions, dir8);
        }
    }
    return regions;
}

int CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label) {
    int square = 0;
    int bit = 1;
    for (const Point cell : {Point(x, y), Point(x + 1, y), Point(x + 1, y + 1), Point(x, y + 1)}) {
        // Cells outside the grid read as 0, so a region at the rim is closed like any other.
        // Labels to trace must therefore start at 1.
        square |= data.LabelAt(cell.x, cell.y) == label ? bit : 0;
        bit <<= 1;
    }
    return square;
}

std::vector<Point> DetectingMarchingSquares(const ListMeshInfo& data, int label) {
    const auto first = std::ranges::find(data, label, &MeshInfo::Label);
    if (first == data.end()) {
        return {};
    }
    // The first cell in row order has none of its region above it or to its left, so the start has
    // square 4 and the walk sets off to the right. Cell (0, 0) alone gives (-1, -1), (0, -1), (0,
    // 0), (-1, 0), (-1, -1).
    std::vector<Point> trace{{first->x - 1, first->y - 1}};
    // The zero step stands for no previous one. Only the two diagonal squares look at it, and the
    // start is neither.
    std::optional<Point> step = Point{};
    do {
        step = NextStep(CheckMarchingSquare(data, trace.back().x, trace.back().y, label), *step);
        if (!step) {
            return {};
        }
        trace.push_back(trace.back() + *step);
    } while (trace.back() != trace.front());
    return trace;
}

} // namespace palq
