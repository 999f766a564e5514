/*
 * Glyph tokens become stacks of panel layers, one per cell, and then the panels, items and colours
 * of a level. The constructor puts the built-in glyphs through Define, the same path a sketch's
 * own glyphs take. Draw and AddLayer gather content in `drawn`. Draw copies a glyph's meaning out
 * of `legend` at once, so a glyph must be defined before it is drawn, and a later definition
 * leaves cells already drawn alone. WriteTo then places the large shapes, sorts and completes each
 * stack, refuses two layers in one slot, and fills the level.
 */
#include "playtest/sketch/SketchBoard.hpp"

#include <algorithm>
#include <cctype>

namespace palq {
namespace {

// The first character is the glyph and the rest is read by ReadContent. "." has no content, so it
// leaves a cell as it is, while "_" asks for the piece None and so keeps the default piece out.
constexpr std::array kBuiltInGlyphs = {
    ".",
    "_ None",
    "# Default_Empty",
    "r red",
    "y yellow",
    "g green",
    "b blue",
    "p purple",
    "o orange",
    "- Line_X",
    "| Line_Y",
    "+ Line_C",
    "* Bomb",
    "@ Rainbow",
    "% Butterfly",
    "? Mystery",
    "W Wafer_floor",
    "J Jam",
    "B Bread_Block",
    "I Ice_Cage",
    "L Lolly_Cage",
    "F Fixed_Block",
    "V FoodArrive",
};

/// The places in a cell's stack, from the bottom up. Each takes one layer.
enum class Slot { Ground, Relic, Floor, Under, Upper, Top };

constexpr int kNoStrength = -1;
// A cracker or ring keeps a colour in its defence, so its default there is a colour and not a
// strength.
constexpr int kRandomColor = ToInt(ColorType::Rnd);
/// The value of a cell of a large shape, until it is known which part of the shape the cell is.
constexpr int kUnplaced = -1;

// What a layer type implies for its cell: its slot, its defence when the sketch gives none, and
// whether a piece can be in the cell with it.
struct LayerKind {
    PanelType type;
    Slot slot;
    int defence;
    bool holdsPiece;
};

// Cake_A and JewelTree_A each stand for all four parts of their shape, and types without a row get
// their kind from the end of KindOf. The size must match the number of rows, because spare entries
// would be zeroed and could be found by the search.
constexpr std::array<LayerKind, 28> kLayerKinds{{
    {PanelType::Default_Full, Slot::Ground, kNoStrength, true},
    {PanelType::Default_Empty, Slot::Ground, kNoStrength, false},
    {PanelType::Creator_Empty, Slot::Ground, kNoStrength, false},
    {PanelType::Relic, Slot::Relic, 1, true},
    {PanelType::Jam, Slot::Floor, kNoStrength, true},
    {PanelType::Wafer_floor, Slot::Floor, 1, true},
    {PanelType::Relic_Hide, Slot::Floor, 1, true},
    {PanelType::FireWallBlock, Slot::Floor, 1, true},
    {PanelType::Fixed_Block, Slot::Under, kNoStrength, false},
    {PanelType::Bread_Block, Slot::Under, 1, false},
    {PanelType::IceCream_Creator, Slot::Under, kNoStrength, false},
    {PanelType::IceCream_Block, Slot::Under, 1, false},
    {PanelType::ConveyerBelt, Slot::Under, kNoStrength, true},
    {PanelType::Cake_A, Slot::Under, 3, false},
    {PanelType::Cracker, Slot::Under, kRandomColor, false},
    {PanelType::S_Tree, Slot::Under, 1, false},
    {PanelType::MagicColor, Slot::Under, kNoStrength, true},
    {PanelType::Ring, Slot::Under, kRandomColor, false},
    {PanelType::JewelTree_A, Slot::Under, 1, false},
    {PanelType::StoneBlock, Slot::Under, 1, false},
    {PanelType::CombineBread, Slot::Under, 3, false},
    {PanelType::Lolly_Cage, Slot::Upper, 1, true},
    {PanelType::Ice_Cage, Slot::Upper, 1, true},
    {PanelType::Bottle_Cage, Slot::Upper, 1, true},
    {PanelType::Warp_In, Slot::Top, kNoStrength, true},
    {PanelType::Warp_Out, Slot::Top, kNoStrength, true},
    {PanelType::FoodArrive, Slot::Top, kNoStrength, true},
    {PanelType::JellyBearStart, Slot::Top, kNoStrength, true},
}};

// Relies on the four parts having consecutive enum values, as LayOutShapes does when it adds the
// part number to the first type.
bool IsPartOf(PanelType first, PanelType type) {
    constexpr int kParts = 4;
    return ToInt(type) >= ToInt(first) && ToInt(type) < ToInt(first) + kParts;
}

// A part is looked up as the first of its shape, so a layer has the same slot before and after
// LayOutShapes changes its type.
LayerKind KindOf(PanelType type) {
    for (const PanelType first : {PanelType::Cake_A, PanelType::JewelTree_A}) {
        if (IsPartOf(first, type)) {
            type = first;
        }
    }
    if (const auto found = std::ranges::find(kLayerKinds, type, &LayerKind::type); found != kLayerKinds.end()) {
        return *found;
    }
    // Creator_Empty also has this prefix, but its row in the table is found first, which keeps it
    // in the Ground slot.
    const bool isCreator = ToString(type).starts_with("Creator_");
    return {type, isCreator ? Slot::Upper : Slot::Top, kNoStrength, !isCreator};
}

PanelData NewLayer(PanelType type) {
    PanelData layer;
    layer.paneltype = type;
    layer.defence = KindOf(type).defence;
    return layer;
}

bool TakesColor(const PanelData& layer) {
    return layer.paneltype == PanelType::Cracker || layer.paneltype == PanelType::Ring;
}

/// Width and height, by the relic's defence less one.
constexpr std::array<glm::ivec2, 5> kRelicSizes{{{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}}};

// The result counts from one and is stored as the relic's defence: "2x2" gives 3, which
// LayOutShapes turns back into a size with kRelicSizes.at(3 - 1).
int TakeRelicShape(SketchWords& words) {
    for (int shape = 1; const glm::ivec2 size : kRelicSizes) {
        if (words.Skip(fmt::format("{}x{}", size.x, size.y))) {
            return shape;
        }
        ++shape;
    }
    words.Refuse("2x1, 1x2, 2x2, 3x2 or 2x3");
}

// "Cake" and "JewelTree" ask for a whole shape, whose cells stay unplaced until LayOutShapes. A
// part named by its own type, such as Cake_A, gets the value 0 and is taken as already placed. A
// relic must be followed by its size; after other layers a number is optional and replaces the
// default defence, so "Cake" has 3 and "Cake 5" has 5.
std::optional<PanelData> LayerIfAny(SketchWords& words) {
    const bool isCake = words.Skip("Cake");
    const bool isTree = !isCake && words.Skip("JewelTree");
    const std::optional<PanelType> type = isCake   ? PanelType::Cake_A
                                          : isTree ? PanelType::JewelTree_A
                                                   : words.NameIfAny<PanelType>();
    if (!type) {
        return std::nullopt;
    }
    PanelData layer = NewLayer(*type);
    const bool isRelic = type == PanelType::Relic;
    layer.defence = isRelic ? TakeRelicShape(words) : words.NumberIfAny().value_or(layer.defence);
    layer.value = isCake || isTree || isRelic ? kUnplaced : 0;
    return layer;
}

std::string CellName(int index) {
    return fmt::format("{},{}", index % MatchDefines::MaxX, index / MatchDefines::MaxX);
}

} // namespace

ColorType UsualColor(ItemType type) {
    constexpr std::array kColorless = {ItemType::None, ItemType::Rainbow, ItemType::Donut, ItemType::Spiral,
                                       ItemType::Clam, ItemType::Ghost,   ItemType::Hunter};
    // Counts on the food types being consecutive in the enum.
    const bool isFood = type >= ItemType::Misson_Food1 && type <= ItemType::Misson_Food6;
    return isFood || std::ranges::count(kColorless, type) > 0 ? ColorType::None : ColorType::Rnd;
}

SketchBoard::SketchBoard() {
    for (const std::string_view definition : kBuiltInGlyphs) {
        SketchWords words(definition.substr(1));
        Define(definition.front(), words);
    }
}

// Replaces the whole earlier meaning, built-in ones included. The line is read before the
// assignment, so one that is refused leaves the glyph unchanged.
void SketchBoard::Define(char glyph, SketchWords& words) {
    legend[glyph] = ReadContent(words);
}

// Each attempt takes words only when it matches, so the next one sees the same word. A later
// colour or piece replaces an earlier one, whereas layers add up: "blue Ice_Cage 2" gives a colour
// and one layer of defence 2.
SketchBoard::Content SketchBoard::ReadContent(SketchWords& words) {
    Content content;
    while (!words.AtEnd()) {
        if (const auto color = words.ColorIfAny()) {
            content.color = color;
        } else if (const auto piece = words.NameIfAny<ItemType>()) {
            content.piece = piece;
        } else if (const auto layer = LayerIfAny(words)) {
            content.layers.push_back(*layer);
        } else {
            words.Refuse("a colour, a piece or a layer");
        }
    }
    return content;
}

// Glyphs add to what the cell already holds. In "bI2", "b" sets blue, "I" adds an ice cage of
// defence 1, and "2" raises that to 2.
void SketchBoard::Draw(glm::ivec2 cell, std::string_view token) {
    Content& content = drawn.at(MatchDefines::IndexOf(cell.x, cell.y));
    bool takesStrength = false;
    for (const char glyph : token) {
        // A digit is a strength only straight after a glyph that ends in a layer, and only once:
        // in "I23" the 3 is looked up as a glyph. The cast is needed because isdigit is undefined
        // for negative characters.
        if (std::isdigit(static_cast<unsigned char>(glyph)) && takesStrength) {
            content.layers.back().defence = glyph - '0';
            takesStrength = false;
            continue;
        }
        const auto found = legend.find(glyph);
        if (found == legend.end()) {
            throw SketchError(fmt::format("\"{}\" in \"{}\" is not in the legend", glyph, token));
        }
        const Content& meaning = found->second;
        // A glyph that names no piece or colour keeps the earlier one, so "b*" is a blue bomb.
        content.piece = meaning.piece ? meaning.piece : content.piece;
        content.color = meaning.color ? meaning.color : content.color;
        content.layers.insert(content.layers.end(), meaning.layers.begin(), meaning.layers.end());
        // A relic's defence is its shape, so a digit must not overwrite it.
        takesStrength = !meaning.layers.empty() && meaning.layers.back().paneltype != PanelType::Relic;
    }
}

// Goes around the legend. With the default value of 0 the layer counts as placed, so LayOutShapes
// passes over it.
void SketchBoard::AddLayer(glm::ivec2 cell, PanelType type, int value, std::string addData) {
    PanelData layer = NewLayer(type);
    layer.value = value;
    layer.addData = std::move(addData);
    drawn.at(MatchDefines::IndexOf(cell.x, cell.y)).layers.push_back(std::move(layer));
}

/// In cell order, the first cell of a cake, jewel tree or relic that belongs to no shape yet is a top left corner.
void SketchBoard::LayOutShapes(Cells& cells) {
    // Type and defence must both match, so neighbouring shapes of different strength or size never
    // share cells.
    const auto unplacedPart = [&cells](int x, int y, const PanelData& like) -> PanelData& {
        if (MatchDefines::IsOnGrid(x, y)) {
            for (PanelData& layer : cells.at(MatchDefines::IndexOf(x, y)).layers) {
                if (layer.value == kUnplaced && layer.paneltype == like.paneltype && layer.defence == like.defence) {
                    return layer;
                }
            }
        }
        throw SketchError(fmt::format("the cell {},{} is missing from a {}", x, y, like.paneltype));
    };

    for (int anchor = 0; anchor < MatchDefines::CellCount; ++anchor) {
        // Walks a copy, because placing the first part changes the type and value of the very
        // layer that the remaining parts are compared with.
        for (const PanelData& corner : std::vector(cells.at(anchor).layers)) {
            if (corner.value != kUnplaced) {
                continue;
            }
            const bool isRelic = corner.paneltype == PanelType::Relic;
            const glm::ivec2 size = isRelic ? kRelicSizes.at(corner.defence - 1) : glm::ivec2(2);
            for (int part = 0; part < size.x * size.y; ++part) {
                // Parts run row by row: in a 3x2 relic, part 4 lies one cell right of the corner
                // and one below it.
                PanelData& layer = unplacedPart(anchor % MatchDefines::MaxX + part % size.x,
                                                anchor / MatchDefines::MaxX + part / size.x, corner);
                // Relic cells share the anchor's index and keep their type, while cake and tree
                // cells get the type of their part. Either value differs from kUnplaced, so no
                // later anchor claims the cell again.
                layer.value = isRelic ? anchor : 0;
                layer.paneltype = static_cast<PanelType>(ToInt(corner.paneltype) + (isRelic ? 0 : part));
            }
        }
    }
}

/// The cell's layers from the bottom up, with the floor tile and a relic's cover added where they were left out.
std::vector<PanelData> SketchBoard::Stacked(const Content& content) {
    const auto slotOf = [](const PanelData& layer) { return KindOf(layer.paneltype).slot; };
    std::vector<PanelData> layers = content.layers;
    const auto has = [&](Slot slot) { return std::ranges::count(layers, slot, slotOf) > 0; };

    if (!has(Slot::Ground)) {
        layers.push_back(NewLayer(PanelType::Default_Full));
    }
    // Any floor layer that was drawn, such as jam, takes the place of the cover.
    if (has(Slot::Relic) && !has(Slot::Floor)) {
        layers.push_back(NewLayer(PanelType::Relic_Hide));
    }
    for (PanelData& layer : layers) {
        if (TakesColor(layer) && content.color) {
            layer.defence = ToInt(*content.color);
        }
    }
    // The sort may reorder layers of equal slot, which does no harm since WriteTo refuses such a
    // cell.
    std::ranges::sort(layers, {}, slotOf);
    return layers;
}

// A piece without a usual colour stays colourless even if the sketch gives one: "b@" is a plain
// rainbow.
ColorType SketchBoard::ColorOf(const Content& content, int index) const {
    constexpr std::array kStillPattern = {ColorType::BLUE, ColorType::PURPLE, ColorType::ORANGE};
    if (UsualColor(content.piece.value_or(ItemType::Normal)) == ColorType::None) {
        return ColorType::None;
    }
    // Cells are numbered by column plus row, so the top row runs BLUE, PURPLE, ORANGE and the row
    // below starts at PURPLE. Side by side or one above the other, two patterned cells differ.
    const int diagonal = index % MatchDefines::MaxX + index / MatchDefines::MaxX;
    return content.color.value_or(StillFill ? kStillPattern.at(diagonal % kStillPattern.size()) : ColorType::Rnd);
}

void SketchBoard::WriteTo(LevelData& level) const {
    // Shapes are laid out in a copy, so `drawn` keeps its unplaced marks and the board can be
    // written again.
    Cells cells = drawn;
    LayOutShapes(cells);
    for (int index = 0; index < MatchDefines::CellCount; ++index) {
        const Content& content = cells.at(index);
        const std::vector<PanelData> layers = Stacked(content);
        // Sorting has put layers of the same slot next to each other, so comparing neighbours
        // finds every clash, such as "IL", where both cages want the Upper slot.
        const auto clash =
            std::ranges::adjacent_find(layers, {}, [](const PanelData& layer) { return KindOf(layer.paneltype).slot; });
        if (clash != layers.end()) {
            throw SketchError(fmt::format("the cell {} cannot hold both {} and {}", CellName(index), clash[0].paneltype,
                                          clash[1].paneltype));
        }
        // One layer that holds no piece is enough to empty the cell, whatever piece or colour was
        // drawn there.
        const bool holdsPiece =
            std::ranges::all_of(layers, [](const PanelData& layer) { return KindOf(layer.paneltype).holdsPiece; });
        level.panels.at(index).listinfo = layers;
        level.items.at(index) = holdsPiece ? content.piece.value_or(ItemType::Normal) : ItemType::None;
        level.colors.at(index) = holdsPiece ? ColorOf(content, index) : ColorType::None;
    }
}

} // namespace palq
