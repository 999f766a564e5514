#include "engine/render/LineRenderer.hpp"

namespace palq {
namespace {

Vec2 LeftOf(Vec3 from, Vec3 to) {
    const Vec2 along = Normalized(Vec2(to - from));
    return {-along.y, along.x};
}

/// From a point of the line to its left edge, for a half width of 1.
Vec2 Mitre(const std::vector<Vec3>& points, std::size_t index) {
    // A very sharp corner would otherwise grow a long spike.
    constexpr float kLongestMitre = 3;
    const Vec2 before = LeftOf(points[std::max<std::size_t>(index, 1) - 1], points[index]);
    const Vec2 after = LeftOf(points[index], points[std::min(index + 1, points.size() - 1)]);
    const Vec2 direction = Normalized(before + after);
    return direction / std::max({glm::dot(direction, before), glm::dot(direction, after), 1 / kLongestMitre});
}

/// White with clear edges, which keeps a slanting line from being jagged.
Sprite SmoothBand() {
    constexpr int kRows = 16;
    static const Sprite kBand = [] {
        std::array<Color, kRows> rows;
        rows.front().a = rows.back().a = 0;
        return Sprite::FromPixels("engine-smooth-band", 1, kRows, rows);
    }();
    return kBand;
}

} // namespace

void LineRenderer::Emit(DrawList& list) {
    float length = 0;
    for (std::size_t index = 1; index < Points.size(); ++index) {
        length += glm::distance(Points[index - 1], Points[index]);
    }
    if (length <= 0) {
        return;
    }
    if (UseWorldSpace) {
        list.UseWorldSpace();
    }

    const auto edgesAt = [&](std::size_t index, float t) {
        const Vec3 offset(Mitre(Points, index) * Lerp(StartWidth, EndWidth, t) / 2.0f, 0);
        const palq::Color color = Lerp(StartColor, EndColor, t);
        return std::array<Vertex, 2>{
            {{Points[index] - offset, {t, 0}, color}, {Points[index] + offset, {t, 1}, color}}};
    };
    float covered = 0;
    std::array<Vertex, 2> from = edgesAt(0, 0);
    for (std::size_t index = 1; index < Points.size(); ++index) {
        covered += glm::distance(Points[index - 1], Points[index]);
        const std::array<Vertex, 2> to = edgesAt(index, covered / length);
        list.AddQuad(Sprite ? Sprite : SmoothBand(), {from[0], to[0], to[1], from[1]});
        from = to;
    }
}

} // namespace palq
