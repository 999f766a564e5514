#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "game/match/rules/MatchDefines.hpp"
#include "playtest/sketch/SketchWords.hpp"

namespace palq {

/// The colour that a piece of that kind has when none is asked for: random, or none at all.
ColorType UsualColor(ItemType type);

/// Gathers what a sketch says of each cell, and writes it into a level in the form that the editor does.
class SketchBoard {
public:
    SketchBoard();

    /// Gives a glyph the meaning of the rest of the line.
    void Define(char glyph, SketchWords& words);
    /// Adds what the glyphs of `token` stand for to a cell.
    void Draw(glm::ivec2 cell, std::string_view token);
    void AddLayer(glm::ivec2 cell, PanelType type, int value = 0, std::string addData = {});

    void WriteTo(LevelData& level) const;

    /// Pieces whose colour is not given take one of a pattern that has neither a match nor a move.
    bool StillFill = false;

private:
    struct Content {
        std::optional<ItemType> piece;
        std::optional<ColorType> color;
        std::vector<PanelData> layers;
    };

    using Cells = std::array<Content, MatchDefines::CellCount>;

    static Content ReadContent(SketchWords& words);
    static void LayOutShapes(Cells& cells);
    static std::vector<PanelData> Stacked(const Content& content);
    ColorType ColorOf(const Content& content, int index) const;

    std::map<char, Content> legend;
    Cells drawn;
};

} // namespace palq
