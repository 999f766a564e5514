#include "engine/ui/Image.hpp"

#include <numbers>
#include <vector>

namespace palq::ui {
namespace {

/// A part of a rectangle, given in shares of its width and height.
Rect PartOf(const Rect& area, const Rect& part) {
    return {area.min + area.Size() * part.min, area.min + area.Size() * part.max};
}

/// Where a hand at that share of a clockwise turn leaves the square from (0, 0) to (1, 1).
Vec2 RimPoint(float turn) {
    const float angle = turn * 2 * std::numbers::pi_v<float>;
    const Vec2 hand(std::sin(angle), std::cos(angle));
    return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

} // namespace

void Image::Draw(DrawList& list) {
    const float amount = Fill == FillMethod::None ? 1 : Clamp01(FillAmount);
    if (!Sprite || !(amount > 0)) {
        return;
    }
    if (FlipX) {
        Mat4& localToWorld = list.CurrentPen().localToWorld;
        localToWorld[0] = -localToWorld[0];
    }
    const Rect area = PictureArea();
    const Rect part = FilledPart(amount);
    if (Fill == FillMethod::Radial && amount < 1) {
        DrawSector(list, area, amount);
    } else if (Tiled) {
        list.AddTiled(Sprite, PartOf(area, part));
    } else if (Sprite.IsSliced() && !KeepAspect) {
        list.AddSliced(Sprite, amount < 1 ? Rounded(PartOf(area, part)) : area);
    } else {
        list.AddQuad(Sprite, PartOf(area, part), {}, part);
    }
}

Rect Image::PictureArea() const {
    if (!KeepAspect) {
        return LocalBounds();
    }
    const Vec2 room = Size / Sprite.Size();
    return Rect::Around(LocalBounds().Center(), Sprite.Size() * std::min(room.x, room.y));
}

Rect Image::FilledPart(float amount) const {
    Rect part = DrawList::kWholeSprite;
    const int axis = Fill == FillMethod::Vertical ? 1 : 0;
    part.max[axis] = amount;
    return part;
}

// A fill that is shorter than its two ends grows thinner too, and so stays within a round-ended track.
Rect Image::Rounded(const Rect& filled) const {
    const Slices edges = Sprite.Edges();
    const int along = Fill == FillMethod::Vertical ? 1 : 0;
    const float ends = along == 1 ? edges.top + edges.bottom : edges.left + edges.right;
    Vec2 size = filled.Size();
    if (size[along] < ends) {
        size[1 - along] *= std::sqrt(size[along] / ends);
    }
    return Rect::Around(filled.Center(), size);
}

// A fan of eighths, whose edges all lie along the rectangle's.
void Image::DrawSector(DrawList& list, const Rect& area, float amount) const {
    constexpr float kEighth = 0.125f;
    std::vector<Vertex> corners;
    for (int eighth = 0; eighth < CeilToInt(amount / kEighth); ++eighth) {
        const float from = static_cast<float>(eighth) * kEighth;
        const float to = std::min(from + kEighth, amount);
        for (const Vec2 uv : {Vec2(0.5f), RimPoint(from), RimPoint(to)}) {
            corners.push_back({.position = {area.min + area.Size() * uv, 0}, .uv = glm::clamp(uv, 0.0f, 1.0f)});
        }
    }
    list.AddTriangles(Sprite, corners);
}

} // namespace palq::ui
