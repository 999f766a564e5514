/*
 * Builds one band mesh along the outlines of a set of cells. TraceOutlines gets closed lines of
 * corners from the labeled grids, MakeRound rounds them, and CreateLineMesh lays two vertices at
 * each point and joins them into a strip; the strips are appended to one mesh. SetBorderMesh keeps
 * the cells, so that FollowVisibility can build the mesh again when the outline is shown.
 */
#include "game/match/board/Border.hpp"

#include <algorithm>

namespace palq {
namespace {

/// The rectangle from column 0 that holds all the cells. Those that exist in it are the cells, or else the gaps.
ListMeshInfo MakeGrid(const std::vector<Point>& cells, bool ofCells) {
    // The list must not be empty, as the maximum of nothing is undefined; CreateBorderMesh returns
    // before that. Cells (1, 2) and (2, 3) give columns 0 to 2 and rows 2 to 3, six entries in
    // all.
    const int maxX = std::ranges::max(cells, {}, &Point::x).x;
    const auto [top, bottom] = std::ranges::minmax(cells, {}, &Point::y);
    ListMeshInfo grid;
    for (int y = top.y; y <= bottom.y; ++y) {
        for (int x = 0; x <= maxX; ++x) {
            const bool isCell = std::ranges::find(cells, Point(x, y)) != cells.end();
            grid.push_back({x, y, isCell == ofCells});
        }
    }
    return grid;
}

bool ReachesEdge(const ListMeshInfo& grid, int label) {
    return std::ranges::any_of(grid, [&](const MeshInfo& cell) {
        // The grid is filled row by row, so its front is the top left cell and its back the bottom
        // right. With a ring of eight cells around (1, 1), the gap in the middle touches no edge
        // and is a hole.
        return cell.Label == label &&
               (cell.x == 0 || cell.x == grid.back().x || cell.y == grid.front().y || cell.y == grid.back().y);
    });
}

/// Around each region, and then around each hole.
std::vector<std::vector<Point>> TraceOutlines(const std::vector<Point>& cells) {
    std::vector<std::vector<Point>> traces;
    ListMeshInfo regions = MakeGrid(cells, true);
    // Cells that touch at a corner count as one region and share an outline.
    for (int label = 1, last = ConnectedComponentLabeling(regions, true); label <= last; ++label) {
        traces.push_back(DetectingMarchingSquares(regions, label));
    }
    ListMeshInfo gaps = MakeGrid(cells, false);
    // Gaps join only by their sides, the opposite of the cells. If they joined at corners too, a
    // hole that meets the outside at a corner would seem open and get no outline.
    for (int label = 1, last = ConnectedComponentLabeling(gaps, false); label <= last; ++label) {
        if (!ReachesEdge(gaps, label)) {
            traces.push_back(DetectingMarchingSquares(gaps, label));
        }
    }
    return traces;
}

/// How far out along one leg of a corner its arc is, in radii. The arc is very nearly a quarter circle.
float CornerCurve(float along) {
    constexpr float kHalfway = 0.3f;
    // Half way along this gives 0.5 to the power of -log2(0.3), which is 0.3, close to the 0.293
    // of a true quarter circle. 0 and 1 stay as they are, so the arc starts and ends on the legs.
    return std::pow(along, -std::log2(kHalfway));
}

// A quarter turn in the plane: (1, 0) gives (0, 1).
Vec3 SideNormal(Vec3 direction) {
    return Normalized(Vec3(-direction.y, direction.x, 0));
}

std::vector<float> DistancesAlong(const std::vector<Vec3>& line) {
    std::vector<float> distances{0};
    for (std::size_t index = 1; index < line.size(); ++index) {
        distances.push_back(distances.back() + glm::distance(line[index - 1], line[index]));
    }
    return distances;
}

/// Where the band's two edges lie along the miter at one point of its line.
std::pair<float, float> EdgesAlongMiter(Border::LineOffset offset, float width, Vec3 direction, Vec3 miter) {
    if (offset == Border::LineOffset::Outer) {
        return {0, width};
    }
    if (offset == Border::LineOffset::Inner) {
        return {-width, 0};
    }
    // The miter is slanted at a bend, so the reach grows to keep the band's width. On a straight
    // stretch the sine is 1 and the reach half the width; at a right angle it is about 0.707 and
    // the reach about 0.707 widths. A sine of 0 gives no reach instead of a division by zero.
    const float sine = glm::length(glm::cross(Normalized(direction), miter));
    const float reach = sine > 0 ? width / 2 / sine : 0;
    return {-reach, reach};
}

} // namespace

void Border::OnCreate() {
    Visibility->PropertyChanged.Add({this, &Border::FollowVisibility});
}

void Border::FollowVisibility() {
    Object().SetActive(Visibility->Value());
    if (Visibility->Value()) {
        // The parameter is taken by value, so this passes a copy, and the move back into points
        // does not move the list into itself.
        SetBorderMesh(points);
    }
}

void Border::SetBorderMesh(std::vector<Point> cells) {
    constexpr float kHundredth = 0.01f;
    points = std::move(cells);
    // The three lengths turn into units here, so a round of 7 becomes 0.07. The texture scale is
    // already per unit and stays as it is.
    const Mesh mesh = CreateBorderMesh(points, BlockPixel * kHundredth, round * kHundredth, lineWidth * kHundredth,
                                       lineUVScale, cornerSegments);
    // Inactive renderers are included, so a mesh that is set while they are hidden is there when
    // they show.
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>(IncludeInactive::Yes)) {
        renderer->Mesh = mesh;
    }
}

Mesh Border::CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round, float lineWidth,
                              float lineUVScale, int cornerSegments) {
    Mesh mesh;
    if (data.empty()) {
        return mesh;
    }
    for (const std::vector<Point>& trace : TraceOutlines(data)) {
        std::vector<Vec3> line;
        line.reserve(trace.size());
        for (const Point corner : trace) {
            // Cell centers lie at whole multiples of the block size and corners half a block
            // further. With a block of 1, corner (-1, -1) lands at (-0.5, -0.5), the top left of
            // cell (0, 0).
            line.emplace_back(Vec2(corner) * blockSize + blockSize / 2, 0);
        }
        mesh.Append(CreateLineMesh(MakeRound(line, round, cornerSegments), lineWidth, lineUVScale, false, true,
                                   LineOffset::Centered));
    }
    return mesh;
}

std::vector<Vec3> Border::MakeRound(const std::vector<Vec3>& vec, float radius, int cornerSegments) {
    constexpr float kCornerCosine = 0.1f;
    if (vec.size() < 2) {
        return vec;
    }
    // The last point repeats the first, so it is not a corner of its own. The point before corner
    // 0 is then the last distinct one, which the remainder below finds.
    const std::size_t corners = vec.size() - 1;
    std::vector<Vec3> rounded;
    for (std::size_t index = 0; index < corners; ++index) {
        const Vec3 point = vec[index];
        const Vec3 back = Normalized(vec[(index + corners - 1) % corners] - point);
        const Vec3 ahead = Normalized(vec[index + 1] - point);
        // Only bends near a right angle are rounded, where the cosine is about 0. On a straight
        // stretch it is -1, and the point is kept.
        if (std::abs(glm::dot(back, ahead)) < kCornerCosine) {
            for (int step = 0; step <= cornerSegments; ++step) {
                // cornerSegments must be at least 1, since it is the divisor. With 2, the arc has
                // three points: one radius back, 0.3 radii along both legs, and one radius ahead.
                const float along = static_cast<float>(step) / static_cast<float>(cornerSegments);
                rounded.push_back(point + (back * CornerCurve(1 - along) + ahead * CornerCurve(along)) * radius);
            }
        } else {
            rounded.push_back(point);
        }
    }
    // The line closes on its first rounded point, as the original corner may no longer be on it.
    rounded.push_back(rounded.front());
    return rounded;
}

Mesh Border::CreateLineMesh(const std::vector<Vec3>& pos, float lineWidth, float uvScale, bool flipY, bool closed,
                            LineOffset Loffset) {
    Mesh mesh;
    const int count = static_cast<int>(pos.size());
    if (count < 2) {
        return mesh;
    }
    const std::vector<float> distances = DistancesAlong(pos);
    // The length is rounded so that a whole-number scale gives whole repeats, and the texture
    // meets itself where a closed band ends. A length of 7.6 at a scale of 3 gives 24.
    const float repeats = std::round(distances.back()) * uvScale;
    const float firstV = flipY ? 1 : 0;

    // In a closed line the last segment leads into the first point, so its normal is the one
    // before. An open line starts with zero, and its first miter is then just the first normal.
    Vec3 previousNormal = closed ? SideNormal(pos[count - 1] - pos[count - 2]) : Vec3{};
    for (int index = 0; index < count; ++index) {
        // The last point of a closed line is the first again, so it looks ahead to point 1. Both
        // ends get the same miter and the seam shuts.
        const Vec3 direction = pos[index + 1 < count ? index + 1 : 1] - pos[index];
        const Vec3 normal = SideNormal(direction);
        // The exchange gives the normal of the segment before and stores this one for the next
        // point; the sum of the two points along the bisector.
        const Vec3 miter = Normalized(std::exchange(previousNormal, normal) + normal);
        const auto [first, second] = EdgesAlongMiter(Loffset, lineWidth, direction, miter);
        const float u = repeats * distances[index] / distances.back();
        mesh.vertices.push_back({pos[index] + miter * first, {u, firstV}});
        mesh.vertices.push_back({pos[index] + miter * second, {u, 1 - firstV}});
    }
    // Each pair of neighboring points makes a quad of two triangles with the same winding. Three
    // points have six vertices, so the quads start at 0 and 2.
    for (int vertex = 0; vertex + 3 < 2 * count; vertex += 2) {
        mesh.triangles.insert(mesh.triangles.end(),
                              {vertex, vertex + 1, vertex + 2, vertex + 1, vertex + 3, vertex + 2});
    }
    return mesh;
}

} // namespace palq
