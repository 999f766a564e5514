/*
 * Shifts the quads of one line, sideways for spacing or onto a curve. Both ways onto the curve go
 * through Bend, which reads a character's x distance from an origin as a distance along the curve
 * and its y distance as a height along the curve's normal. The callers differ in the origin and
 * the extra vertical shift that they pass.
 */
#include "toolkit/text/TextLine.hpp"

#include "engine/core/Enum.hpp"

namespace palq::toolkit {
namespace {

void Bend(std::vector<VChar>& characters, const CatmullRommCurve& curve, Vec2 origin, float lineShift, bool rotate) {
    for (VChar& character : characters) {
        const Vec2 place = Vec2(character.BL()) - origin;
        Vec3 direction{};
        const Vec3 onCurve = curve.GetPositionEL(place.x, direction);
        character.Move(onCurve + LeftNormal(direction) * place.y + Vec3(0, lineShift, 0) - character.BL());
        if (rotate) {
            character.Rotate(direction);
        }
    }
}

} // namespace

bool VChar::IsZero() const {
    constexpr float kSmallest = 1e-5f;
    return glm::distance(vertices[0].position, BR()) < kSmallest;
}

void VChar::Move(Vec3 offset) {
    for (TextVertex& vertex : vertices) {
        vertex.position += offset;
    }
}

void VChar::Rotate(Vec3 direction) {
    // A copy, since the loop also moves the corner that it is taken from.
    const Vec3 pivot = BL();
    const Quat turn = glm::angleAxis(std::atan2(direction.y, direction.x), Vec3(0, 0, 1));
    for (TextVertex& vertex : vertices) {
        vertex.position = pivot + turn * (vertex.position - pivot);
    }
}

void TextLine::ModifySpacing(TextAlign align, float spacing) {
    const float growth = static_cast<float>(CharsCount() - 1) * spacing;
    // With five characters, spacing 2 and centre alignment, growth is 8 and leftShift 4, so they
    // move by -4, -2, 0, 2 and 4.
    const float leftShift = growth * static_cast<float>(ToInt(align)) / 2;
    for (int index = 0; index < CharsCount(); ++index) {
        vChars[index].Move({static_cast<float>(index) * spacing - leftShift, 0, 0});
    }
}

void TextLine::ModifyAlongCurve(const CatmullRommCurve& curve, Vec3 basePos, float curveAnchor, bool rotate,
                                int number) {
    const float foot = VFBL().y;
    // A later line is measured from its own foot, so its height along the normal is about zero,
    // and the shift alone drops it straight down: with basePos.y at 100 and a foot at 70, it runs
    // 30 below the curve.
    const Vec2 origin{basePos.x - curve.LengthCPE() * curveAnchor, number == 0 ? basePos.y : foot};
    Bend(vChars, curve, origin, foot - basePos.y, rotate);
}

void TextLine::Modify(const CatmullRommCurve& curve, Vec3 basePos, bool rotate, MultilineType mlType, int number) {
    if (mlType == MultilineType::Parallel) {
        ModifyAlongCurve(curve, basePos, 0, rotate, number);
    } else if (mlType == MultilineType::NormalNotPreserveSpacing) {
        Bend(vChars, curve, basePos, 0, rotate);
    }
}

std::vector<TextVertex> TextLine::GetUIVertexList() const {
    std::vector<TextVertex> vertices;
    for (const VChar& character : vChars) {
        vertices.insert(vertices.end(), character.vertices.begin(), character.vertices.end());
    }
    return vertices;
}

std::u32string TextLine::CharsToString() const {
    std::u32string text;
    for (const VChar& character : vChars) {
        text += character.lChar;
    }
    return text;
}

} // namespace palq::toolkit
