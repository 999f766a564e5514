/*
 * Writes the text of a sketch from random choices and parses it to find out whether it is valid.
 * An invalid one is dropped whole and the next is drawn from the same run of random numbers, so a
 * seed leads on to its first valid sketch. Adding, removing or moving a draw changes what the
 * existing seeds give.
 */
#include "playtest/sketch/RandomSketch.hpp"

#include <algorithm>
#include <array>

#include "engine/core/Random.hpp"
#include "playtest/sketch/Sketch.hpp"

namespace palq {
namespace {

/// What may stand in a cell, and the goal that goes with it.
struct Thing {
    // What stands to the right of the "=" in the legend. The goal is what follows "goals"; an
    // empty one adds none.
    std::string_view words;
    std::string_view goal;
    /// The width and height of a thing that covers several cells.
    int size = 1;
};

// A goal without a number is of a kind whose count is optional in a sketch; the others must keep
// theirs, or each sketch that states them is refused.
constexpr auto kThings = std::to_array<Thing>({
    {"Line_X", "Line 3"},
    {"Line_Y", "Line_Line 1"},
    {"Line_C", "Cross 2"},
    {"Bomb", "Bomb 2"},
    {"Rainbow", "Rainbow 2"},
    {"Butterfly"},
    {"Donut", "Donut 6"},
    {"Spiral", "Spiral 6"},
    {"Clam", "Clam 3"},
    {"TimeBomb", "TimeBomb"},
    {"FireTimeBomb", "FireTimeBomb"},
    {"JellyBear JellyBearStart", "Bear 4"},
    {"Hunter", "Hunter 3"},
    {"Mystery"},
    {"Chameleon"},
    {"JellyFox"},
    {"Ghost"},
    {"Key"},
    {"Misson_Food2", "ChocolatePiece 3"},
    {"FoodArrive"},
    {"None"},
    {"Default_Empty"},
    {"Fixed_Block"},
    {"StoneBlock"},
    {"FireWallBlock"},
    {"Wafer_floor 2", "Wafer"},
    {"Jam", "Jam"},
    {"Bread_Block 2", "Bread"},
    {"CombineBread"},
    {"Cracker", "Cracker"},
    {"S_Tree 2", "S_Tree"},
    {"IceCream_Block", "IceCream"},
    {"IceCream_Creator"},
    {"Ice_Cage 2", "IceCage"},
    {"Lolly_Cage", "LollyCage"},
    {"Bottle_Cage 2", "Bottle"},
    {"MagicColor"},
    {"Ring"},
    {"Creator_Empty"},
    {"Creator_Sprial_TimeBomb"},
    {"Creator_Key_Food"},
    {"Creator_FireTimeBomb"},
    {"Cake", "", 2},
    {"JewelTree", "", 2},
    {"Relic 2x2", "", 2},
});

// What follows "spawn", so a name may bring options such as "always" with it.
constexpr std::array kFamilies = {"Food",    "Spiral always",       "Donut always", "Clam always", "TimeBomb always",
                                  "Mystery", "FireTimeBomb always", "Chameleon",    "Key",         "Bear"};

class Sketcher {
public:
    explicit Sketcher(std::uint64_t seed) : random(seed) {}

    /// Not every one is valid: two things may land on one cell.
    std::string Next() {
        constexpr int kMostKinds = 9;
        text = fmt::format("moves {}\ncolors {}\nset TimeBomb_FirstCount 9\n", random.Range(5, 16), random.Range(4, 7));
        goals = 0;
        // The upper end of a range is left out, as Pick relies on. So `kind` starts at 1 to 8 and
        // runs down to 0, which gives two to nine things with the glyphs A to I. One thing may
        // come up under two glyphs.
        for (int kind = random.Range(1, kMostKinds); kind >= 0; --kind) {
            Scatter(Pick(kThings), static_cast<char>('A' + kind));
        }
        for (int family = random.Range(0, 4); family > 0; --family) {
            text += fmt::format("spawn {} max {} every {}\n", Pick(kFamilies), random.Range(1, 5), random.Range(1, 4));
        }
        AddFlows();
        return text;
    }

private:
    template <class List>
    typename List::value_type Pick(const List& list) {
        return list.at(random.Range(0, static_cast<int>(list.size())));
    }
    bool OneIn(int chances) { return random.Range(0, chances) == 0; }
    int AnyLine() { return random.Range(0, kBoardSize); }
    std::string AnyCell() {
        // Drawn on its own line because C++ leaves open which argument of a call is evaluated
        // first; this way the column is always drawn before the row.
        const int x = AnyLine();
        return fmt::format("{},{}", x, AnyLine());
    }

    void Scatter(const Thing& thing, char glyph) {
        // A relic adds a goal of its own, and four is the most.
        constexpr int kMostGoals = 3;
        text += fmt::format("{} = {}\n", glyph, thing.words);
        // The last draw happens only when the thing has a goal and there is room for it.
        if (!thing.goal.empty() && goals < kMostGoals && OneIn(2)) {
            text += fmt::format("goals {}\n", thing.goal);
            ++goals;
        }
        // A large thing is placed once, others one to five times. A large one at column 8 would
        // run off the board, and the parser then refuses the sketch.
        for (int copy = thing.size > 1 ? 1 : random.Range(1, 6); copy > 0; --copy) {
            const std::string picture = thing.size > 1 ? fmt::format("{0} {0}\n{0} {0}", glyph) : std::string{glyph};
            text += fmt::format("board at {}\n{}\n", AnyCell(), picture);
        }
    }

    void AddFlows() {
        if (OneIn(3)) {
            text += fmt::format("gravity {}\n", Pick(std::array{"^", "<", ">"}));
        }
        if (OneIn(4)) {
            const int row = AnyLine();
            // Either a straight belt along one row, or a ring that ends in the cell where it
            // began.
            text += OneIn(2) ? fmt::format("belt 1,{0} 7,{0}\n", row) : "belt 3,3 5,3 5,5 3,5 3,3\n";
        }
        // Each further warp has a chance of one in four, so most sketches have none and a few have
        // several.
        while (OneIn(4)) {
            const std::string entrance = AnyCell();
            text += fmt::format("warp {} {}\n", entrance, AnyCell());
        }
    }

    RandomSource random;
    std::string text;
    int goals = 0;
};

bool IsValid(const std::string& sketch) {
    try {
        // Only a SketchError counts as an invalid sketch; other exceptions go on to the caller.
        ParseSketch(sketch);
        return true;
    } catch (const SketchError&) {
        return false;
    }
}

} // namespace

std::string RandomSketch(std::uint64_t seed) {
    Sketcher sketcher(seed);
    std::string sketch = sketcher.Next();
    // There is no limit on the tries.
    while (!IsValid(sketch)) {
        sketch = sketcher.Next();
    }
    return sketch;
}

} // namespace palq
