#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/text/Text.hpp"
#include "toolkit/curves/CatmullRommCurve.hpp"

namespace palq::toolkit {

/// The quad of one character. It is moved and turned, and never stretched.
struct VChar {
    std::array<TextVertex, TextMesh::kVerticesPerCharacter> vertices;
    char32_t lChar = 0;

    int charCode() const { return static_cast<int>(lChar); }
    Vec3 BL() const { return vertices[4].position; }
    Vec3 BR() const { return vertices[3].position; }
    Vec3 Center() const { return (vertices[0].position + BR()) / 2.0f; }
    /// It has no area, as a space has none.
    bool IsZero() const;

    void Move(Vec3 offset);
    /// Turns it about its lower left corner until its baseline runs along `direction`.
    void Rotate(Vec3 direction);
};

enum class MultilineType { Parallel, NormalPreserveSpacing, NormalNotPreserveSpacing };

/// The visible characters of one line of a text. Asking an empty line for a corner throws.
class TextLine {
public:
    void Add(const VChar& character) { vChars.push_back(character); }
    int CharsCount() const { return static_cast<int>(vChars.size()); }

    /// The first character's lower left corner, and the last one's lower right.
    Vec2 VFBL() const { return vChars.at(0).BL(); }
    Vec2 VLBR() const { return vChars.at(vChars.size() - 1).BR(); }
    Vec2 LineCenter() const { return {(VFBL().x + VLBR().x) / 2, VFBL().y}; }
    /// The centres of the first and the last character.
    Vec2 VFC() const { return vChars.at(0).Center(); }
    Vec2 VLC() const { return vChars.at(vChars.size() - 1).Center(); }

    /// Widens the line away from the side that it is aligned to.
    void ModifySpacing(TextAlign align, float spacing);
    /// Lays `basePos` on that share of the curve's length. Lines after number 0 keep their distance below it.
    void ModifyAlongCurve(const CatmullRommCurve& curve, Vec3 basePos, float curveAnchor, bool rotate, int number);
    /// Lays `basePos` on the start of the curve.
    void Modify(const CatmullRommCurve& curve, Vec3 basePos, bool rotate, MultilineType mlType, int number);

    std::vector<TextVertex> GetUIVertexList() const;
    std::u32string CharsToString() const;

private:
    std::vector<VChar> vChars;
};

} // namespace palq::toolkit
