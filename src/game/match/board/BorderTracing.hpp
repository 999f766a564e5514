#pragma once

#include <vector>

#include "engine/core/Math.hpp"

namespace palq {

/// A cell; in a trace, the corner that cells (x, y) and (x + 1, y + 1) share.
using Point = glm::ivec2;

struct MeshInfo {
    int x = 0;
    int y = 0;
    bool Exist = false;
    /// The region that it belongs to, or 0.
    int Label = 0;
};

/// A rectangle of cells, row by row.
struct ListMeshInfo : std::vector<MeshInfo> {
    /// Null outside the rectangle.
    const MeshInfo* Find(int x, int y) const;
    /// 0 outside the rectangle.
    int LabelAt(int x, int y) const;
};

/// Gives the cells that exist one label for each connected region, and answers the highest. With `dir8`, cells that
/// touch at a corner are connected.
int ConnectedComponentLabeling(ListMeshInfo& data, bool dir8);
/// Which of the four cells around a corner have the label: bits 1, 2, 4 and 8, clockwise from the top left.
int CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label);
/// The corners around a region, the first again at the end; empty when there is no such region.
std::vector<Point> DetectingMarchingSquares(const ListMeshInfo& data, int label);

} // namespace palq
