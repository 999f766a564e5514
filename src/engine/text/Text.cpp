/*
 * Draws shaped text into an area, either directly or through a mesh that the caller may change in
 * between. Every call places the text afresh, and only the shaping is cached. Building a mesh and
 * following one rest on the same boxes, one around the ink of each character, so the difference
 * between a quad and its box tells how the character has moved. All quads pass through one last
 * step, which applies that move and leaves out what has no area or was dropped.
 */
#include "engine/text/Text.hpp"

#include "engine/core/Statics.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/text/Glyph.hpp"
#include "engine/text/ShapedText.hpp"

namespace palq {
namespace {

struct LanguageSetting {
    std::string code = "en";
};

Rect Moved(const Rect& area, Vec2 offset) {
    return {area.min + offset, area.max + offset};
}

/// A shaped text, aligned in its area.
class PlacedText {
public:
    PlacedText(std::string_view text, const TextStyle& textStyle, const Rect& textArea)
        : shaped(ShapedText::Of(text, textStyle, textArea.Size())), style(textStyle), area(textArea) {}

    TextMesh BuildMesh() const {
        TextMesh mesh{.characters = shaped.characters};
        for (const ShapedText::Line& line : shaped.lines) {
            mesh.lineStarts.push_back(line.firstCharacter);
        }
        // Characters without ink get their six vertices too, so those of character n start at 6 *
        // n in a new mesh.
        int character = 0;
        for (const Rect& box : CharacterBoxes()) {
            const Vec2 topLeft(box.min.x, box.max.y);
            const Vec2 bottomRight(box.max.x, box.min.y);
            for (const Vec2 corner : {topLeft, box.max, bottomRight, bottomRight, box.min, topLeft}) {
                mesh.vertices.push_back({Vec3(corner, 0), character});
            }
            ++character;
        }
        return mesh;
    }

    /// Has each character drawn where the mesh has its quad, and not at all when it has none.
    void Follow(const TextMesh& mesh) {
        const std::vector<Rect> boxes = CharacterBoxes();
        // Every character starts without a move, and Add skips those that still have none. This is
        // how a quad taken out of the mesh makes its character vanish.
        moves.emplace(boxes.size());
        constexpr std::size_t kStep = TextMesh::kVerticesPerCharacter;
        for (std::size_t first = 0; first + kStep <= mesh.vertices.size(); first += kStep) {
            // Read from the vertex and not from the position in the list, so quads may be removed
            // or reordered as long as their six vertices stay together.
            const int character = mesh.vertices[first].character;
            const Rect& box = boxes.at(character);
            // Without ink there is no size to divide by below.
            if (box.IsEmpty()) {
                continue;
            }
            // Three corners settle the move, so the top right one and the repeated ones are not
            // read. A quad can thus be shifted, turned, scaled or slanted, but not bent out of a
            // parallelogram.
            const Vec3 topLeft = mesh.vertices[first].position;
            const Vec3 bottomRight = mesh.vertices[first + 2].position;
            const Vec3 bottomLeft = mesh.vertices[first + 4].position;
            const Vec3 across = (bottomRight - bottomLeft) / box.Size().x;
            const Vec3 up = (topLeft - bottomLeft) / box.Size().y;
            // Takes a point of the layout to the quad's bottom left corner plus its distance from
            // the box's corner along both axes. If a box 20 wide has a quad 40 wide, across has
            // length 2, and a point 5 right of the box's corner lands 10 along the quad. Outlines
            // and clear margins beyond the box follow by the same rule.
            moves->at(character) = glm::mat3(across, up, bottomLeft - across * box.min.x - up * box.min.y);
        }
    }

    // Layer by layer, so that no letter's outline covers its neighbour.
    void Draw(DrawList& list) const {
        // The shadow uses the outline's glyphs, so it is as wide as the outlined letter. Without
        // an outline these are the plain faces.
        if (style.shadowOffset != Vec2{}) {
            DrawOutlines(list, style.shadowColor, style.shadowOffset);
        }
        if (style.outline > 0) {
            DrawOutlines(list, style.outlineColor, {});
        }
        for (const ShapedText::Letter& letter : shaped.letters) {
            DrawFace(list, letter);
        }
        // Bars come after all the faces, so that no later letter covers them.
        for (const ShapedText::Letter& letter : shaped.letters) {
            if (letter.struck) {
                DrawStrike(list, letter);
            }
        }
    }

private:
    Vec2 LineStart(int index) const {
        // In the order of both TextAlign and TextAnchor, whose values are the index.
        constexpr std::array kShareOfSlack{0.0f, 0.5f, 1.0f};
        const ShapedText::Line& line = shaped.lines.at(index);
        // Each line is aligned by its own width, but vertically the text moves as one block. A
        // centred line of 140 in an area of 200 starts 30 from the left. Where the text is larger
        // than the area the slack is negative, and a centred line sticks out equally on both
        // sides.
        const Vec2 slack = area.Size() - Vec2(line.width, shaped.size.y);
        return {area.min.x + slack.x * kShareOfSlack.at(static_cast<std::size_t>(style.align)),
                area.max.y - slack.y * kShareOfSlack.at(static_cast<std::size_t>(style.anchor)) + line.baseline};
    }

    Vec2 OriginOf(const ShapedText::Letter& letter) const { return LineStart(letter.line) + letter.origin; }

    std::vector<Rect> CharacterBoxes() const {
        std::vector<Rect> boxes(shaped.characters.size());
        for (const ShapedText::Letter& letter : shaped.letters) {
            if (!letter.face->Ink().IsEmpty()) {
                const Rect ink = Moved(letter.face->Ink(), OriginOf(letter));
                Rect& box = boxes.at(letter.character);
                // Several glyphs can belong to one character, such as a letter and its accent, and
                // the box grows to hold them all. The first ink replaces the empty box, since a
                // union with it would stretch to the origin.
                box = box.IsEmpty() ? ink : Rect{glm::min(box.min, ink.min), glm::max(box.max, ink.max)};
            }
        }
        return boxes;
    }

    void DrawOutlines(DrawList& list, Color color, Vec2 offset) const {
        // Fading the text's own colour fades its outline and shadow along with it.
        color.a *= style.color.a;
        for (const ShapedText::Letter& letter : shaped.letters) {
            const Rect bounds = Moved(letter.outline->Bounds(), OriginOf(letter) + offset);
            Add(list, *letter.outline, letter, DrawList::CornersOf(bounds, color));
        }
    }

    void DrawFace(DrawList& list, const ShapedText::Letter& letter) const {
        std::array<Vertex, 4> corners =
            DrawList::CornersOf(Moved(letter.face->Bounds(), OriginOf(letter)), style.color);
        if (style.gradientBottom) {
            const Color foot = style.gradientBottom->WithAlpha(style.gradientBottom->a * style.color.a);
            const float baseline = LineStart(letter.line).y;
            for (Vertex& corner : corners) {
                // 0 at the baseline and 1 at the top of a capital. At size 50 a capital is 36
                // high, so a corner 18 above the baseline gets an even mix. Corners below the
                // baseline or above the capitals are clamped to the plain end colours.
                const float height = (corner.position.y - baseline) / (shaped.fontSize * ShapedText::kCapHeight);
                corner.color = Lerp(foot, style.color, Clamp01(height));
            }
        }
        Add(list, *letter.face, letter, corners);
    }

    void DrawStrike(DrawList& list, const ShapedText::Letter& letter) const {
        static constexpr Picture kPlain;
        constexpr float kBottom = 0.29f;
        constexpr float kTop = 0.38f;
        // The bar spans the whole advance and not just the ink, so the bars of neighbouring
        // letters meet. At size 100 it runs from 29 to 38 above the baseline.
        const Rect bar{{letter.origin.x, kBottom * shaped.fontSize},
                       {letter.origin.x + letter.advance, kTop * shaped.fontSize}};
        Add(list, kPlain, letter, DrawList::CornersOf(Moved(bar, LineStart(letter.line)), style.color));
    }

    void Add(DrawList& list, const Picture& picture, const ShapedText::Letter& letter,
             std::array<Vertex, 4> corners) const {
        if (corners[0].position == corners[2].position) {
            return;
        }
        // The colours were set before this point, so a gradient stays with its letter however it
        // is moved.
        if (moves) {
            const std::optional<glm::mat3>& move = moves->at(letter.character);
            if (!move) {
                return;
            }
            for (Vertex& corner : corners) {
                // The 1 brings in the matrix's third column, which holds the shift.
                corner.position = *move * Vec3(corner.position.x, corner.position.y, 1);
            }
        }
        list.AddQuad(picture, corners);
    }

    // Refers into the shape cache, so this object must be done with before any other text is
    // shaped. The style is also only referred to.
    const ShapedText& shaped;
    const TextStyle& style;
    Rect area;
    std::optional<std::vector<std::optional<glm::mat3>>> moves;
};

} // namespace

// Texts already shaped stay cached under their old language, and those whose style names a
// language are not affected.
void SetTextLanguage(std::string code) {
    PerRun<LanguageSetting>().code = std::move(code);
}

const std::string& TextLanguage() {
    return PerRun<LanguageSetting>().code;
}

// Unicode's left-to-right isolate and its end: what lies between them is ordered as a paragraph of its own.
constexpr std::string_view kLeftToRightIsolate = "\u2066";
constexpr std::string_view kIsolateEnd = "\u2069";

std::string LeftToRight(std::string_view value) {
    return fmt::format("{}{}{}", kLeftToRightIsolate, value, kIsolateEnd);
}

std::string WithoutDirectionMarks(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        // Both marks take three bytes in UTF-8, so one size serves for either.
        if (text.starts_with(kLeftToRightIsolate) || text.starts_with(kIsolateEnd)) {
            text.remove_prefix(kIsolateEnd.size());
        } else {
            // Going byte by byte is sound, as a mark's first byte cannot occur inside another
            // UTF-8 character.
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, Vec2 limit) {
    // Shaping an empty text would give it the height of one line.
    return text.empty() ? Vec2{} : ShapedText::Of(text, style, limit).size;
}

void DrawText(DrawList& list, std::string_view text, const TextStyle& style, const Rect& area) {
    if (!text.empty()) {
        PlacedText(text, style, area).Draw(list);
    }
}

TextMesh BuildTextMesh(std::string_view text, const TextStyle& style, const Rect& area) {
    // An empty text gives a mesh without vertices but with one line, which starts at 0.
    return PlacedText(text, style, area).BuildMesh();
}

void DrawText(DrawList& list, std::string_view text, const TextStyle& style, const Rect& area, const TextMesh& mesh) {
    PlacedText placed(text, style, area);
    // Must come before drawing, which otherwise puts every character at its original place. A
    // vertex whose character lies outside the text makes it throw.
    placed.Follow(mesh);
    placed.Draw(list);
}

} // namespace palq
