#pragma once

#include <vector>

#include "engine/render/MeshRenderer.hpp"
#include "game/match/board/BorderTracing.hpp"
#include "messaging/Variables.hpp"

namespace palq {

/// The board's outline: a band with rounded corners around each region of cells and each hole in one. Every
/// MeshRenderer on or under its object shows the mesh, whose y grows by the row.
class Border : public Component {
public:
    /// Where a band lies relative to its line.
    enum class LineOffset { Centered, Inner, Outer };

    /// The fewest segments that round a corner.
    static constexpr int kPlainCorner = 2;

    // Set by the scene; the lengths are in hundredths of a unit.
    Ref<BoolVariable> Visibility;
    float BlockPixel = 1;
    float round = 7;
    float lineWidth = 15;
    /// Texture repeats along a unit of the band.
    float lineUVScale = 3;
    int cornerSegments = kPlainCorner;

    void SetBorderMesh(std::vector<Point> cells);

    static Mesh CreateBorderMesh(const std::vector<Point>& data, float blockSize, float round, float lineWidth,
                                 float lineUVScale, int cornerSegments = kPlainCorner);
    /// Cuts the corners of a closed line, whose last point is its first.
    static std::vector<Vec3> MakeRound(const std::vector<Vec3>& vec, float radius, int cornerSegments = kPlainCorner);
    static Mesh CreateLineMesh(const std::vector<Vec3>& pos, float lineWidth, float uvScale, bool flipY, bool closed,
                               LineOffset Loffset);

private:
    void OnCreate() override;
    void FollowVisibility();

    std::vector<Point> points;
};

} // namespace palq
