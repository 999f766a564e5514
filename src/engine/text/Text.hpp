#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/TextStyle.hpp"

/// Measures and draws UTF-8 text in any script. Text is shaped only here, and the result is cached: keep a string and
/// a style, and call DrawText in every frame. A width or height of zero sets no limit that way.
namespace palq {

class DrawList;

/// The language whose font is preferred in this run, such as "ja"; "en" at first.
void SetTextLanguage(std::string code);
const std::string& TextLanguage();

/// A value that reads from left to right, such as a number with separators, a version, an id or a time, set apart from
/// the text around it, so that right-to-left text neither reorders its parts nor moves its signs to the front. Use it
/// wherever such a value goes into a translated text.
std::string LeftToRight(std::string_view value);
/// The text as it reads, without the unseen marks that LeftToRight adds.
std::string WithoutDirectionMarks(std::string_view text);

/// The size that the text takes when it is fitted into `limit`.
Vec2 MeasureText(std::string_view text, const TextStyle& style, Vec2 limit = {});
/// Draws into an area of the pen's space, where a unit is a layout pixel.
void DrawText(DrawList& list, std::string_view text, const TextStyle& style, const Rect& area);

struct TextVertex {
    Vec3 position{};
    /// Which character of the text it belongs to.
    int character = 0;
};

/// A text as quads that an effect may move or drop before it is drawn.
struct TextMesh {
    static constexpr int kVerticesPerCharacter = 6;

    /// The text without its markup.
    std::u32string characters;
    /// The index of each line's first character.
    std::vector<int> lineStarts;
    /// For each character: top left, top right, bottom right, bottom right, bottom left, top left. Spaces, line breaks
    /// and characters that are joined to the one before them have no area.
    std::vector<TextVertex> vertices;
};

TextMesh BuildTextMesh(std::string_view text, const TextStyle& style, const Rect& area);
/// Draws each character where the mesh now has it. The other arguments are those that the mesh was built from.
void DrawText(DrawList& list, std::string_view text, const TextStyle& style, const Rect& area, const TextMesh& mesh);

} // namespace palq
