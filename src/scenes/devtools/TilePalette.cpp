/*
 * Builds the editor's palette of paint buttons. The choices are first described as data: an Option
 * is one thing to paint, and a Column is the set of options behind one button. BuildTilePalette
 * joins the layers, marks and pieces and places a button for each column, and AddExtension gives
 * it a fold-out with the options. Clicks on the button and on its options both end up in the
 * button's TileDropDown. The order of the columns decides both the places and the first selection.
 */
#include <array>
#include <functional>

#include "devtools/editor/TileDropDown.hpp"
#include "engine/core/Strings.hpp"
#include "engine/render/Screen.hpp"
#include "engine/ui/PointerTrigger.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "scenes/devtools/EditorScene.hpp"
#include "scenes/theme/Theme.hpp"

namespace palq {
namespace {

using namespace theme;

constexpr int kButtonsPerRow = 5;
// The same as the pink plate behind a chosen button, 56 + 4 by 52 + 4, so the plates of neighbours
// meet without overlapping.
constexpr Vec2 kButtonPitch{60, 56};
constexpr int kOverTheGrid = 30;
constexpr int kNone = PanelTileOption::kNoDefence;

// A description only. The component that does the painting is made later by add, when the fold-out
// is built.
struct Option {
    std::string name;
    std::string sprite;
    // Adds the option's own component to an object and returns it as its base, so that
    // AddExtension can set it up without knowing the class.
    std::function<BaseTileDropDownOption&(SceneObject&)> add;
    Color tint;
    // An option that is not selectable still gets its object and component, but it is inactive and
    // left out of the fold-out's height.
    bool selectable = true;
};

/// The options of one button, which is named after the first word of its first.
using Column = std::vector<Option>;

// The keys are copied into the lambda, because it runs after this call has returned. They become
// the constructor arguments of Class.
template <class Class, class... Keys>
Option OptionOf(std::string name, std::string sprite, Keys... keys) {
    return {std::move(name), std::move(sprite),
            [=](SceneObject& object) -> Class& { return object.Add<Class>(keys...); }};
}

// The name is the kind and the colour with a space between. The button takes the part before the
// space, so a kind's name must have none.
Option Piece(ItemType kind, std::string sprite, ColorType color = ColorType::None) {
    return OptionOf<ItemTileOption>(fmt::format("{} {}", kind, color), std::move(sprite), kind, color);
}

// A defence below 0 is written as 0 in the name, while the component still receives the value as
// it was given.
Option Layer(PanelType kind, std::string sprite, int defence = kNone) {
    return OptionOf<PanelTileOption>(fmt::format("{} {}", kind, std::max(defence, 0)), std::move(sprite), kind,
                                     defence);
}

// For options that belong to a column but can't be picked, such as Cake_B to Cake_D behind Cake_A.
Option Hidden(Option option) {
    option.selectable = false;
    return option;
}

// Follows the names of the sprites: "piece-row" with the number of BLUE gives "piece-row-blue".
std::string InColor(std::string_view stem, int color) {
    return fmt::format("{}-{}", stem, ToLower(ToString(static_cast<ColorType>(color))));
}

/// A random colour first, faded unless it has a picture of its own, and then the six.
Column Colored(ItemType kind, std::string_view stem, const std::string& random = {}) {
    // Without a picture for the random colour the blue one stands in, and the grey tint below
    // tells it from the real blue.
    Column column{Piece(kind, random.empty() ? InColor(stem, ToInt(ColorType::BLUE)) : random, ColorType::Rnd)};
    column.front().tint = random.empty() ? Color{0.8f, 0.8f, 0.8f, 0.6f} : Color::White();
    // Counts on the colours being numbered from 1 to kColorCount, with no gaps.
    for (int color = 1; color <= kColorCount; ++color) {
        column.push_back(Piece(kind, InColor(stem, color), static_cast<ColorType>(color)));
    }
    return column;
}

/// A cracker's or a ring's defence is its colour.
Column Colored(PanelType kind, const std::string& stem) {
    // The random one comes first and so becomes the button's face.
    Column column{Layer(kind, stem + "-random", ToInt(ColorType::Rnd))};
    for (int color = 1; color <= kColorCount; ++color) {
        column.push_back(Layer(kind, InColor(stem, color), color));
    }
    return column;
}

// One option for each strength from 1 up, with the strength as the end of the sprite's name:
// Strengths(Wafer_floor, "layer-wafer", 3) gives layer-wafer-1 to layer-wafer-3. The weakest is
// the button's face.
Column Strengths(PanelType kind, std::string_view stem, int strongest) {
    Column column;
    for (int defence = 1; defence <= strongest; ++defence) {
        column.push_back(Layer(kind, fmt::format("{}-{}", stem, defence), defence));
    }
    return column;
}

Column Foods() {
    Column column;
    for (const char* dish : {"strawberry-cake", "chocolate", "mint-cake", "parfait", "white-cake", "burger"}) {
        // The column's length so far is the offset from the first food, so the cake gets
        // Misson_Food1 + 0 and the burger + 5. The dishes must stand in the enum's order, and the
        // six kinds must follow one another.
        const auto kind = static_cast<ItemType>(ToInt(ItemType::Misson_Food1) + std::ssize(column));
        column.push_back(Piece(kind, fmt::format("piece-food-{}", dish)));
    }
    return column;
}

// A relic's defence is the number of its shape, counted from 1: 2x1 is 1 and 2x3 is 5. Changing
// the order would change what a painted relic means.
Column Relics() {
    Column column;
    for (const char* shape : {"2x1", "1x2", "2x2", "3x2", "2x3"}) {
        column.push_back(
            Layer(PanelType::Relic, fmt::format("layer-relic-{}", shape), static_cast<int>(column.size()) + 1));
    }
    return column;
}

// The twenty columns fill four rows of five.
std::vector<Column> PieceColumns() {
    using enum ItemType;
    return {
        Colored(Line_X, "piece-row"),
        Colored(Line_Y, "piece-column"),
        Colored(Line_C, "piece-cross"),
        Colored(Bomb, "piece-bomb"),
        Colored(Butterfly, "piece-butterfly"),
        {Piece(Rainbow, "piece-rainbow")},
        Colored(TimeBomb, "piece-time-bomb"),
        Colored(FireTimeBomb, "piece-fire-bomb"),
        Colored(JellyBear, "piece-bear"),
        Colored(Chameleon, "piece-chameleon"),
        Colored(JellyFox, "piece-fox"),
        Colored(Key, "piece-key"),
        Colored(Mystery, "piece-mystery"),
        {Piece(Ghost, "piece-ghost")},
        {Piece(Hunter, "piece-hunter")},
        {Piece(Donut, "piece-donut")},
        {Piece(Spiral, "piece-spiral")},
        {Piece(Clam, "piece-clam-3")},
        Foods(),
        Colored(Normal, "piece", "goal-random-piece"),
    };
}

// These 26 columns and the three of marks come to 29, which fit in the 30 places above the pieces.
// More than one new column here needs a larger kRowsAbovePieces.
std::vector<Column> LayerColumns() {
    using enum PanelType;
    constexpr int kWholeCake = 3;
    const std::string tree = "layer-jewel-tree";
    return {
        {Layer(Default_Full, "board-floor-a"), Layer(Default_Empty, "board-hole")},
        Strengths(Wafer_floor, "layer-wafer", 3),
        {Layer(Jam, "layer-jam-8")},
        Relics(),
        Strengths(Relic_Hide, "layer-relic-cover", 3),
        Strengths(Bread_Block, "layer-bread", 5),
        Strengths(CombineBread, "layer-combine-bread", 3),
        {Layer(Fixed_Block, "layer-fixed-block"), Layer(StoneBlock, "layer-stone-block", 1)},
        Colored(Cracker, "layer-cracker"),
        Colored(Ring, "layer-ring"),
        Strengths(IceCream_Block, "layer-ice-cream", 3),
        {Layer(IceCream_Creator, "layer-ice-cream-creator")},
        Strengths(S_Tree, "layer-tree", 3),
        {Layer(Cake_A, "layer-cake-a-3", kWholeCake), Hidden(Layer(Cake_B, "layer-cake-b-3", kWholeCake)),
         Hidden(Layer(Cake_C, "layer-cake-c-3", kWholeCake)), Hidden(Layer(Cake_D, "layer-cake-d-3", kWholeCake))},
        {Layer(JewelTree_A, tree, 1), Hidden(Layer(JewelTree_B, tree, 1)), Hidden(Layer(JewelTree_C, tree, 1)),
         Hidden(Layer(JewelTree_D, tree, 1))},
        Strengths(Ice_Cage, "layer-ice-cage", 3),
        Strengths(Lolly_Cage, "layer-lolly-cage", 3),
        Strengths(Bottle_Cage, "layer-bottle", 6),
        {Layer(FireWallBlock, "layer-fire-wall", 1)},
        {Layer(MagicColor, "layer-magic-color-1")},
        {Layer(ConveyerBelt, "layer-belt-straight")},
        {Layer(Warp_In, "layer-warp-in-0")},
        {Layer(Warp_Out, "layer-warp-out-0")},
        {Layer(FoodArrive, "layer-food-arrive"), Layer(HunterArrive, "layer-hunter-arrive"),
         Layer(JellyBearStart, "layer-bear-start")},
        {Layer(Creator_Empty, "layer-creator-empty"), Layer(Creator_Food, "layer-creator-food"),
         Layer(Creator_Sprial, "layer-creator-spiral"), Layer(Creator_TimeBomb, "layer-creator-time-bomb"),
         Layer(Creator_FireTimeBomb, "layer-creator-fire-bomb"), Layer(Creator_Key, "layer-creator-key")},
        {Layer(Creator_Food_Sprial, "layer-creator-food-spiral"),
         Layer(Creator_Food_TimeBomb, "layer-creator-food-time-bomb"),
         Layer(Creator_Sprial_TimeBomb, "layer-creator-spiral-time-bomb"),
         Layer(Creator_Key_Food, "layer-creator-key-food"), Layer(Creator_Key_TimeBomb, "layer-creator-key-time-bomb")},
    };
}

std::vector<Column> MarkColumns() {
    // The option holds the side that a piece comes from, while the arrow shows where it goes, so U
    // has the arrow that points down.
    const auto drop = [](DROP_DIR from, const char* sprite) {
        return OptionOf<DropTileOption>(fmt::format("Drop {}", from), sprite, from);
    };
    using enum DROP_DIR;
    return {
        {drop(U, "board-arrow-down"), drop(D, "board-arrow-up"), drop(L, "board-arrow-right"),
         drop(R, "board-arrow-left"), drop(List, "glyph-pin")},
        {OptionOf<EtcTileOption>("Focus mark", "board-select", EtcType::Focus)},
        {OptionOf<EtcTileOption>("TutorialMask mark", "tutorial-hand", EtcType::TutorialMask)},
    };
}

/// Beside its button, and clear of the screen's edges.
void AddExtension(SceneObject& button, const Column& column) {
    constexpr float kSize = TileDropDown::kOptionSize;
    constexpr float kMargin = 8;
    // Hidden options don't count, so the cake's fold-out is one option high.
    const auto choices = static_cast<float>(std::ranges::count(column, true, &Option::selectable));
    // How far the fold-out's centre may lie from the middle of the screen. On a height of 720,
    // seven options of 50 leave (720 - 350) / 2 - 8 = 177. It must not be negative, as std::clamp
    // needs its lower bound below its upper, so a column has to fit the screen with both margins.
    const float room = (Screen::Size().y - kSize * choices) / 2 - kMargin;
    const float height = button.Position().y;
    // The position is relative to the button, so its own height is taken off again. With a room of
    // 177, a button at 250 gets a fold-out 73 lower than itself.
    SceneObject& extension =
        AddImage(button, "white-rounded", {kSize, std::clamp(height, -room, room) - height}).Object();
    extension.SetName("Extension");
    extension.Get<ui::Image>()->Color = kDusk;
    extension.Add<ui::Panel>(kOverTheGrid);

    // The centre of the top option. Seven of 50 start at 150 and end at -150.
    float y = kSize * (choices - 1) / 2;
    for (const Option& option : column) {
        // Uses the current y and then steps one option down. Hidden options take a step too, so
        // they must stand after the selectable ones, or they would leave a gap.
        ui::Image& picture = AddIcon(extension, option.sprite, {0, std::exchange(y, y - kSize)}, kSize - 6);
        picture.Color = option.tint;
        picture.Object().SetName(option.name);
        picture.Object().SetActive(option.selectable);
        option.add(picture.Object()).SelectAble = option.selectable;
        // The click goes to the button's TileDropDown and not to the option, so that component
        // must be on the button before this function is called.
        picture.Object().Add<ui::PointerTrigger>().ClickedWith.Add(
            {button.Get<TileDropDown>(), &TileDropDown::EventPointerClick});
    }
    extension.SetActive(false);
}

void AddPaletteButton(SceneObject& palette, const Column& column, Vec2 at) {
    constexpr Vec2 kPlate{56, 52};
    ui::Image& plate = AddImage(palette, "white-rounded", at, kPlate);
    plate.Color = Color::Hex(0x5360ad);
    SceneObject& button = plate.Object();
    // The first word of the first option: "Cake_A 3" gives a button called "Cake_A".
    button.SetName(Split(column.front().name, ' ').front());

    auto& toggle = button.Add<ui::Toggle>();
    ui::Image& chosen = AddImage(button, "white-rounded", {}, kPlate + 4.0f);
    chosen.Color = Color::Hex(0xff76b0);
    toggle.Mark = chosen.Object();
    toggle.Picture = AddIcon(button, column.front().sprite, {}, 46);
    // The palette is the common group of the buttons, which ties their toggles together.
    toggle.Group = palette;
    // The small arrow shows that there is something to choose from. A second option that is hidden
    // doesn't count, so the cake and the jewel tree have none.
    if (column.size() > 1 && column[1].selectable) {
        AddIcon(button, "glyph-arrow-right", {22, -19}, 18);
    }

    auto& dropDown = button.Add<TileDropDown>();
    dropDown.Game = PerRun<SettingsAssets>().Game;
    button.Add<ui::PointerTrigger>().ClickedWith.Add({&dropDown, &TileDropDown::EventPointerClick});
    // Last, because the options look up the TileDropDown added above.
    AddExtension(button, column);
}

} // namespace

// The plain piece comes last, because the button that starts last is the one that is selected.
void BuildTilePalette(SceneObject& parent) {
    std::vector<Column> columns = LayerColumns();
    std::ranges::move(MarkColumns(), std::back_inserter(columns));
    // Makes the pieces start at index 30, on a row of their own, however many places above are
    // left empty.
    constexpr int kRowsAbovePieces = 6;
    const auto place = [&](const Column& column, int index) {
        // Fills the rows from left to right and downwards: index 7 is column 2 of row 1, at (120,
        // -56).
        const glm::ivec2 cell{index % kButtonsPerRow, -(index / kButtonsPerRow)};
        AddPaletteButton(parent, column, Vec2(cell) * kButtonPitch);
    };
    for (int index = 0; const Column& column : columns) {
        place(column, index++);
    }
    for (int index = kRowsAbovePieces * kButtonsPerRow; const Column& column : PieceColumns()) {
        place(column, index++);
    }
}

} // namespace palq
