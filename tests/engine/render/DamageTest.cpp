/*
 * Checks how the engine decides which part of the window to paint again. Two draw lists are
 * compared into the rectangles where they differ, a Damage keeps rectangles as tiles of the window
 * and hands them out as a few pixel areas, and a PaintPlan turns a list and the age of the back
 * buffer into a job, with its damage and the runs that may come from a cache or a cover. The tile
 * tests hold Damage against a slow model that visits the tiles one by one. The plan tests show
 * many frames to one plan, so the order of their calls matters: a step rests on the frames shown
 * before it.
 */
#include <set>

#include "engine/render/Damage.hpp"
#include "engine/render/PaintPlan.hpp"
#include "support/Damaged.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using DamageTest = EngineTest;

constexpr Vec2 kScreen{200, 100};

Rect Square(float x, float y, float side = 10) {
    return {{x, y}, {x + side, y + side}};
}

/// Plain squares and squares of made sprites, one after the other in the list.
struct Shape {
    Rect area;
    bool textured = false;
    Color color = Color::White();
    /// Of another sprite, so that it is a run of its own beside any other.
    bool otherTexture = false;
};

// Quads are added in the order given, and neighbours of one texture fall into one run. The sprites
// are made under the same names in each call, and the tests count on equal shapes from two calls
// comparing as equal. A shape marked with the other texture gets it whether or not it is also
// marked as textured.
DrawList ListOf(std::initializer_list<Shape> shapes) {
    const Sprite textured = Sprite::FromPixels("test-damage", 1, 1, std::array{Color::White()});
    const Sprite other = Sprite::FromPixels("test-damage-other", 1, 1, std::array{Color::White()});
    DrawList list;
    for (const Shape& shape : shapes) {
        list.AddQuad(shape.otherTexture ? other : shape.textured ? textured : Sprite(), shape.area, shape.color);
    }
    return list;
}

// One area alone has to hold the place; two that cover it only together do not count. With no
// areas the answer is no.
bool Covers(const std::vector<Rect>& areas, const Rect& place) {
    return std::ranges::any_of(areas, [&](const Rect& area) {
        return area.min.x <= place.min.x && area.min.y <= place.min.y && area.max.x >= place.max.x &&
               area.max.y >= place.max.y;
    });
}

// The comparisons are strict, so an area that merely shares an edge with the place does not touch
// it: 0 to 10 and 10 to 20 are apart.
bool Touches(const std::vector<Rect>& areas, const Rect& place) {
    return std::ranges::any_of(areas, [&](const Rect& area) {
        return area.min.x < place.max.x && place.min.x < area.max.x && area.min.y < place.max.y &&
               place.min.y < area.max.y;
    });
}

TEST_F(DamageTest, OnlyWhatMovedAppearedOrChangedOrderDiffers) {
    const Shape still{Square(0, 0)};
    const Shape stillTextured{Square(100, 0), true};
    const Shape other{Square(50, 50), true, Color::Black()};
    const struct {
        const char* what;
        DrawList before;
        DrawList after;
        std::vector<Rect> changed;
        std::vector<Rect> unchanged;
    } cases[] = {
        {"nothing",
         ListOf({still, stillTextured}),
         ListOf({still, stillTextured}),
         {},
         {still.area, stillTextured.area}},
        {"a move",
         ListOf({still, {Square(20, 20)}, stillTextured}),
         ListOf({still, {Square(30, 20)}, stillTextured}),
         {Square(20, 20), Square(30, 20)},
         {still.area, stillTextured.area}},
        {"a colour",
         ListOf({still, stillTextured}),
         ListOf({still, {Square(100, 0), true, Color::Black()}}),
         {stillTextured.area},
         {still.area}},
        {"one more in front of the rest",
         ListOf({stillTextured, still}),
         ListOf({other, stillTextured, still}),
         {other.area},
         {still.area, stillTextured.area}},
        {"one gone",
         ListOf({stillTextured, other, still}),
         ListOf({stillTextured, still}),
         {other.area},
         {still.area, stillTextured.area}},
        // Both squares are of one picture and in one run, which the newcomer cuts in two.
        {"one between two of a run",
         ListOf({stillTextured, {Square(150, 0), true}}),
         ListOf({stillTextured, still, {Square(150, 0), true}}),
         {still.area},
         {stillTextured.area, Square(150, 0)}},
        {"two overlapping that change places",
         ListOf({{Square(0, 0, 20)}, {Square(10, 10, 20), true}}),
         ListOf({{Square(10, 10, 20), true}, {Square(0, 0, 20)}}),
         {Square(10, 10)},
         {}},
    };
    // What a case names in neither of its lists is left open, so the areas may be larger than the
    // change as long as they keep off the unchanged places. Where two squares change places, only
    // their overlap from 10 to 20 is sure to look different, and nothing is asked of the rest.
    for (const auto& [what, before, after, changed, unchanged] : cases) {
        SCOPED_TRACE(what);
        const std::vector<Rect> areas = ChangedAreas(before, after);
        for (const Rect& place : changed) {
            EXPECT_TRUE(Covers(areas, place)) << place.min.x << ", " << place.min.y;
        }
        for (const Rect& place : unchanged) {
            EXPECT_FALSE(Touches(areas, place)) << place.min.x << ", " << place.min.y;
        }
    }
}

TEST_F(DamageTest, ListsThatDifferEverywhereDifferEverywhere) {
    DrawList before;
    DrawList after;
    // The quads keep their places and all change their colour, so none has an equal in the other
    // list. They stand 20 to a row, with rows 2 apart and squares 10 high, so rows overlap. The
    // check below takes every 37th, such as index 37 at (170, 2).
    for (int index = 0; index < 1000; ++index) {
        const Rect place = Square(static_cast<float>(index % 20) * 10, static_cast<float>(index / 20) * 2);
        before.AddQuad(Sprite(), place, Color::White());
        after.AddQuad(Sprite(), place, Color::Black());
    }
    const std::vector<Rect> areas = ChangedAreas(before, after);
    for (int index = 0; index < 1000; index += 37) {
        EXPECT_TRUE(Covers(areas, Square(static_cast<float>(index % 20) * 10, static_cast<float>(index / 20) * 2)));
    }
}

TEST(Damage, FewAreasCoverEveryDamagedPixelAndStayInTheWindow) {
    // Areas that are far apart stay apart even when few are asked for, since joining them would paint much more.
    constexpr float kScale = 8;
    const Pixels window{808, 456};
    Damage damage(window);
    EXPECT_TRUE(damage.IsEmpty());
    // In units of kScale pixels. The first reaches over the window's corner, and the third beyond
    // its far edges: 90 to 120 becomes 720 to 960, of which only 720 to 808 is inside.
    std::vector<Rect> added{
        {{-5, -5}, {3, 3}}, {{40.5f, 20}, {41, 50}}, {{90, 50}, {120, 80}}, {{10, 30}, {30, 31}}, {{60, 2}, {62, 4}}};
    for (Rect& area : added) {
        area = {area.min * kScale, area.max * kScale};
        damage.Add(area);
    }
    // Neither this rectangle nor the next may lead to an area outside the window: this one lies
    // wholly beyond it, and the next has its left edge to the right of its right one, which makes
    // it empty.
    damage.Add({{5000, 5000}, {6000, 6000}});
    damage.Add({{700, 100}, {600, 200}});
    for (const std::size_t most : {1U, 2U, 3U, 16U}) {
        SCOPED_TRACE(most);
        const std::vector<PixelArea> areas = damage.Areas(most);
        EXPECT_LE(areas.size(), most);
        // Counts the areas that hold a point instead of asking whether one does, since the areas
        // must not overlap either: a pixel in two of them would be painted twice.
        const auto inArea = [&](Vec2 point) {
            return std::ranges::count_if(areas, [&](const PixelArea& area) {
                return point.x >= area.corner.x && point.y >= area.corner.y && point.x < area.corner.x + area.size.x &&
                       point.y < area.corner.y + area.size.y;
            });
        };
        for (const Rect& area : added) {
            const Rect inside = area.Intersection({{0, 0}, Vec2(window)});
            // An area does not hold its far edges, so the second point is taken half a pixel
            // before the corner.
            for (const Vec2 point : {inside.min, inside.max - 0.5f, inside.Center()}) {
                EXPECT_EQ(inArea(point), 1) << point.x << ", " << point.y;
            }
        }
        for (const PixelArea& area : areas) {
            EXPECT_TRUE(glm::all(glm::greaterThanEqual(area.corner, Pixels(0))));
            EXPECT_TRUE(glm::all(glm::lessThanEqual(area.corner + area.size, window)));
        }
        // Asked only with room for every rectangle to keep an area of its own. With a smaller
        // limit areas have to be joined, and a joined one may reach over this point, which is
        // (600, 320) in pixels.
        if (most >= 16) {
            EXPECT_EQ(inArea(Vec2(75, 40) * kScale), 0) << "far from all that was added";
        }
    }

    Damage other(window);
    other.AddWhole();
    damage.Add(other);
    const std::vector<PixelArea> whole{{{0, 0}, window}};
    EXPECT_EQ(damage.Areas(4), whole);
}

/// Tiles by their place on the grid.
using Tiles = std::set<std::pair<int, int>>;

// Rounds up, so that a strip narrower than a tile at the window's far edges still has its tile:
// with tiles of 8 pixels, a window 513 wide has 65 columns.
Pixels GridOf(Pixels window) {
    return (window + Damage::kTileSide - 1) / Damage::kTileSide;
}

/// Worked out tile by tile: a tile is damaged where a pixel of it lies within a rectangle widened by one pixel on each
/// side, once its corners are rounded outwards.
Tiles TilesUnder(Pixels window, std::span<const Rect> areas) {
    Tiles tiles;
    const Pixels grid = GridOf(window);
    for (const Rect& area : areas) {
        const Vec2 low = glm::floor(area.min) - 1.0f;
        const Vec2 high = glm::ceil(area.max) + 1.0f;
        for (int y = 0; y < grid.y && !area.IsEmpty(); ++y) {
            for (int x = 0; x < grid.x; ++x) {
                const Vec2 first = Vec2(x, y) * float(Damage::kTileSide);
                // The last tile of a row ends with the window. Without this cut, a rectangle that
                // begins at 1032.5 would be widened to 1031 and count as damage in a window 1031
                // wide, where it has no pixel.
                const Vec2 end = glm::min(first + float(Damage::kTileSide), Vec2(window));
                if (glm::all(glm::lessThan(low, end)) && glm::all(glm::lessThan(first, high))) {
                    tiles.emplace(x, y);
                }
            }
        }
    }
    return tiles;
}

void ExpectTiles(const Damage& damage, const Tiles& expected) {
    const Pixels window = damage.WindowSize();
    const Pixels grid = GridOf(window);
    int wrong = 0;
    for (int y = 0; y < grid.y; ++y) {
        for (int x = 0; x < grid.x; ++x) {
            // The two sides being equal is the mismatch: empty where a tile is expected, or not
            // empty where none is. Only the first three are reported, so that one wrong row does
            // not flood the output.
            if (damage.Overlap(OneTile(window, {x, y})).IsEmpty() == expected.contains({x, y}) && ++wrong <= 3) {
                ADD_FAILURE() << "tile " << x << ", " << y << (expected.contains({x, y}) ? " missing" : " extra");
            }
        }
    }
    // Tiles cut by the window's edge count as whole ones, which can take the sum above the
    // window's own pixels: 129 by 5 tiles of 64 pixels are 41280, against 37116 in a window of
    // 1031 by 36. Hence the limit of 1.
    const float tilePixels = Damage::kTileSide * Damage::kTileSide;
    EXPECT_FLOAT_EQ(damage.Share(),
                    std::min(float(expected.size()) * tilePixels / (float(window.x) * float(window.y)), 1.0f));
    EXPECT_EQ(damage.IsEmpty(), expected.empty());
}

// The rows of tiles are kept in words of 64, so the rectangles begin and end on either side of their edges, in
// windows whose rows end just before, on and after one.
TEST(Damage, KeepsTheTilesThatRectanglesReachIntoAndCombinesThem) {
    const std::vector<Rect> added{{{503.5f, 3}, {505, 9}},  {{511, 0}, {513, 8}},      {{-20, 10}, {2000, 12}},
                                  {{1016, 17}, {1025, 30}}, {{1025, 0}, {1025.5f, 1}}, {{600, 5}, {400, 20}},
                                  {{7, 33}, {8, 40}}};
    const std::vector<Rect> others{{{0, 0}, {520, 20}}, {{1000, 4}, {1100, 40}}};
    // With tiles of 8 pixels these are rows of 63, 64, 65, 129 and 192 tiles. In the smaller
    // windows some rectangles lie partly or wholly outside.
    for (const Pixels window : {Pixels(504, 40), Pixels(512, 24), Pixels(513, 16), Pixels(1031, 36), Pixels(1536, 8)}) {
        SCOPED_TRACE(testing::Message() << window.x << "x" << window.y);
        Damage damage(window);
        for (const Rect& area : added) {
            damage.Add(area);
        }
        Damage other(window);
        for (const Rect& area : others) {
            other.Add(area);
        }
        const Tiles tiles = TilesUnder(window, added);
        const Tiles otherTiles = TilesUnder(window, others);
        ExpectTiles(damage, tiles);
        ExpectTiles(other, otherTiles);

        Tiles both;
        Tiles onlyFirst;
        // The set algorithms need both inputs sorted alike, which std::set provides, and the
        // inserters collect the results in sets again for ExpectTiles.
        std::ranges::set_intersection(tiles, otherTiles, std::inserter(both, both.end()));
        std::ranges::set_difference(tiles, otherTiles, std::inserter(onlyFirst, onlyFirst.end()));
        ExpectTiles(damage.Overlap(other), both);
        ExpectTiles(damage.Without(other), onlyFirst);
        Damage joined = damage;
        joined.Add(other);
        Tiles either = tiles;
        either.insert(otherTiles.begin(), otherTiles.end());
        ExpectTiles(joined, either);

        // Taking tiles away from a whole window must not bring up any past the end of a row: with
        // 65 columns, the second word of a row has 63 places that stand for no tile. The loop in
        // ExpectTiles does not visit those, so only its checks of the share and of emptiness could
        // show them.
        Damage whole(window);
        whole.AddWhole();
        ExpectTiles(whole.Overlap(other), otherTiles);
        Tiles all;
        for (int y = 0; y < GridOf(window).y; ++y) {
            for (int x = 0; x < GridOf(window).x; ++x) {
                all.emplace(x, y);
            }
        }
        Tiles outside;
        std::ranges::set_difference(all, otherTiles, std::inserter(outside, outside.end()));
        ExpectTiles(whole.Without(other), outside);
        // The predicate is given a tile as an area in pixels, so the corner is divided by the side
        // to get back to its place on the grid.
        ExpectTiles(Damage::Where(window,
                                  [&](const PixelArea& tile) {
                                      return otherTiles.contains(
                                          {tile.corner.x / Damage::kTileSide, tile.corner.y / Damage::kTileSide});
                                  }),
                    otherTiles);
    }
}

// A triangle that reaches far beyond the window still damages what it covers, and a coordinate that is not a number
// reaches across the window.
TEST(Damage, RectanglesOfAnySizeAndOfNoNumbersDamageWhatTheyMayCover) {
    // Finite as a float, but beyond a 32-bit int, which ends at 2147483647. Converting such a
    // coordinate to an int without limiting it first would be undefined.
    constexpr float kFar = 3e9f;
    constexpr float kEndless = std::numeric_limits<float>::infinity();
    constexpr float kNoNumber = std::numeric_limits<float>::quiet_NaN();
    const Pixels window{403, 101};
    const struct {
        Rect area;
        /// What it damages as, where it is not itself.
        std::optional<Rect> takenAs;
    } cases[]{
        {{{-kFar, -kFar}, {kFar, kFar}}, {}},
        {{{-kEndless, -kEndless}, {kEndless, kEndless}}, {}},
        {{{-kFar, 40}, {20, 50}}, {}},
        {{{300, -kFar}, {kFar, 5}}, {}},
        {{{kFar, 0}, {kFar * 2, 10}}, {}},
        {{{-kFar * 2, 0}, {-kFar, 10}}, {}},
        {{{kNoNumber, 10}, {20, 30}}, Rect{{-kFar, 10}, {20, 30}}},
        {{{10, 10}, {20, kNoNumber}}, Rect{{10, 10}, {20, kFar}}},
        {{{kNoNumber, kNoNumber}, {kNoNumber, kNoNumber}}, Rect{{-kFar, -kFar}, {kFar, kFar}}},
    };
    for (const auto& [area, takenAs] : cases) {
        SCOPED_TRACE(testing::Message() << area.min.x << ", " << area.min.y << " to " << area.max.x << ", "
                                        << area.max.y);
        Damage damage(window);
        damage.Add(area);
        // The model has no rule for a coordinate that is not a number, since each ordering
        // comparison with it is false, so those cases are measured by a rectangle that reaches far
        // out on that side. Infinite coordinates stand as they are, because rounding and widening
        // leave them infinite.
        ExpectTiles(damage, TilesUnder(window, std::array{takenAs.value_or(area)}));
    }
}

TEST(Damage, AreasFollowRunsOfTilesAcrossWordsAndOnCoarserGrids) {
    const Pixels window{1031, 200};
    Damage twoRuns(window);
    twoRuns.Add({{481, 1}, {561, 7}});
    twoRuns.Add({{961, 161}, {1500, 167}});
    // The first is widened to 480 to 562 and ends with tile 70, so it is 88 pixels wide and
    // crosses from the word of tiles 0 to 63 into the next. The second begins at 960 and has 71
    // pixels left before 1031.
    const std::vector<PixelArea> runs{{{480, 0}, {88, 8}}, {{960, 160}, {71, 8}}};
    EXPECT_EQ(twoRuns.Areas(16), runs) << "the second is cut at the window's edge";

    // Too many runs for the finest grid: every third tile of a few rows, past the edges of words too.
    std::vector<Pixels> tiles;
    // Five rows of 43 tiles, no two of them side by side, make 215 runs of a single tile.
    for (int y = 0; y < 25; y += 6) {
        for (int x = y % 2; x < 129; x += 3) {
            tiles.emplace_back(x, y);
        }
    }
    const Damage scattered = Damage::Where(window, [&](const PixelArea& tile) {
        return std::ranges::find(tiles, tile.corner / Damage::kTileSide) != tiles.end();
    });
    for (const std::size_t most : {1U, 8U, 16U}) {
        SCOPED_TRACE(most);
        const std::vector<PixelArea> areas = scattered.Areas(most);
        EXPECT_LE(areas.size(), most);
        for (const Pixels tile : tiles) {
            const Pixels middle = tile * Damage::kTileSide + Damage::kTileSide / 2;
            const auto holding = std::ranges::count_if(areas, [&](const PixelArea& area) {
                return glm::all(glm::greaterThanEqual(middle, area.corner)) &&
                       glm::all(glm::lessThan(middle, area.corner + area.size));
            });
            EXPECT_EQ(holding, 1) << tile.x << ", " << tile.y;
        }
        for (const PixelArea& area : areas) {
            EXPECT_TRUE(glm::all(glm::lessThanEqual(area.corner + area.size, window)));
        }
    }
    // One area is the tiles' bounds, and no more, though the finest grid holds too many runs to join them pair by pair.
    Pixels low = window;
    Pixels high{0, 0};
    for (const Pixels tile : tiles) {
        low = glm::min(low, tile * Damage::kTileSide);
        high = glm::max(high, glm::min((tile + 1) * Damage::kTileSide, window));
    }
    // The last column taken is 126, so the bounds end at 1016 and not at the window's 1031. An
    // answer worked out on a coarser grid and not trimmed would be too wide.
    const std::vector<PixelArea> bounds{{low, high - low}};
    EXPECT_EQ(scattered.Areas(1), bounds);
}

class PaintPlanTest : public EngineTest {
protected:
    // The screen of 200 by 100 fills the default window at exactly twice its size. The revision is
    // read anew at each call, so a test raises it to make the next setting differ while the list
    // and the window stay the same.
    PaintPlan::Setting Setting(Vec2 window = {400, 200}) const { return {Letterbox(kScreen, window), {}, revision}; }

    /// Plans the list, shows it, and says what was to be painted.
    PaintPlan::Job ShowJob(DrawList list, int age = 1, std::optional<PaintPlan::Setting> setting = {}) {
        PaintPlan::Job job = plan.Plan(list, setting.value_or(Setting()), age);
        // A frame with nothing to paint is not reported as shown, so the plan does not count it
        // among the frames that a back buffer's age refers to.
        if (!job.damage.IsEmpty()) {
            plan.Shown(list);
        }
        return job;
    }
    Damage Show(DrawList list, int age = 1, std::optional<PaintPlan::Setting> setting = {}) {
        return ShowJob(std::move(list), age, setting).damage;
    }

    static const Shape kStill;
    PaintPlan plan;
    int revision = 0;
};

const Shape PaintPlanTest::kStill{Square(0, 0)};

TEST_F(PaintPlanTest, PaintsAllAtFirstThenWhatChangedAndNothingForTheSameList) {
    EXPECT_TRUE(Show(ListOf({kStill})).IsWhole());
    EXPECT_TRUE(Show(ListOf({kStill})).IsEmpty());

    // The square at the screen's top right is the window's top right, at twice the size.
    const Damage moved = Show(ListOf({kStill, {Square(190, 90)}}));
    EXPECT_FALSE(moved.IsWhole());
    const std::vector<PixelArea> areas = moved.Areas(4);
    ASSERT_EQ(areas.size(), 1);
    EXPECT_TRUE(glm::all(glm::lessThanEqual(areas[0].corner, Pixels(380, 0))));
    EXPECT_TRUE(glm::all(glm::greaterThanEqual(areas[0].corner, Pixels(360, 0))));
    // The square is 20 by 20 of the window's 400 by 200 pixels, a share of 0.005. The limit leaves
    // room for the whole tiles round it.
    EXPECT_LT(moved.Share(), 0.02f);
}

TEST_F(PaintPlanTest, PaintsAllWhenAnythingButTheListChanges) {
    Show(ListOf({kStill}));
    const DrawList same = ListOf({kStill});
    EXPECT_TRUE(Show(same, 1, Setting({400, 300})).IsWhole());
    // The revision is still 0 here and the window is that of the call before, so the colour is the
    // only difference.
    EXPECT_TRUE(
        Show(same, 1, PaintPlan::Setting{Letterbox(kScreen, {400, 300}), {.color = Color::Black()}, 0}).IsWhole());
    ++revision;
    EXPECT_TRUE(Show(same, 1, Setting({400, 300})).IsWhole());
    // Nothing has changed since the last call, which leaves Forget as the only reason for the
    // whole paint that follows.
    EXPECT_TRUE(Show(same, 1, Setting({400, 300})).IsEmpty());
    plan.Forget();
    EXPECT_TRUE(Show(same, 1, Setting({400, 300})).IsWhole());
}

// A damage of another window says nothing of this one's tiles, and every damage of a job is of its window, also over
// a back buffer older than the last change of size, which is painted whole.
TEST_F(PaintPlanTest, DamagesOfOtherWindowsDoNotCombineAndAJobsAreAllOfItsWindow) {
    Damage small({100, 50});
    small.Add(Square(0, 0));
    Damage large({200, 50});
    large.AddWhole();
    EXPECT_THROW(small.Add(large), std::invalid_argument);
    EXPECT_THROW(small.Overlap(large), std::invalid_argument);
    EXPECT_THROW(small.Without(large), std::invalid_argument);

    Show(ListOf({kStill}));
    Show(ListOf({kStill, {Square(50, 50)}}));
    const PaintPlan::Setting larger = Setting({500, 300});
    Show(ListOf({kStill, {Square(50, 50)}}), 1, larger);
    // An age of 1 means the frame shown last, which already had the new size; 3 means the first
    // frame, from before the change. Planning without Shown adds no frame, so both ages are
    // counted from the same state.
    for (const int age : {1, 3}) {
        SCOPED_TRACE(age);
        const PaintPlan::Job job = plan.Plan(ListOf({kStill, {Square(60, 50)}}), larger, age);
        EXPECT_EQ(job.damage.IsWhole(), age > 1);
        for (const Damage* damage : {&job.damage, &job.refill, &job.holes, &job.underCover}) {
            EXPECT_EQ(damage->WindowSize(), Pixels(500, 300));
        }
    }
}

TEST_F(PaintPlanTest, AnOlderBackBufferGetsWhatChangedSinceItsFrame) {
    const Shape left{Square(0, 50)};
    const Shape right{Square(150, 50)};
    Show(ListOf({kStill}));
    Show(ListOf({kStill, left}));
    const DrawList next = ListOf({kStill, left, right});

    // Two frames back the window held only the still square. None of the plans from here on is
    // reported as shown, so all four ages are counted from the same two frames.
    const Damage twoBehind = plan.Plan(next, Setting(), 2).damage;
    EXPECT_EQ(twoBehind.Areas(8).size(), 2) << "the left square of the frame before, and the right one";
    EXPECT_EQ(plan.Plan(next, Setting(), 1).damage.Areas(8).size(), 1);
    EXPECT_TRUE(plan.Plan(next, Setting(), 0).damage.IsWhole()) << "nothing is known of it";
    EXPECT_TRUE(plan.Plan(next, Setting(), 9).damage.IsWhole()) << "older than the frames kept";
}

TEST_F(PaintPlanTest, CachesTheStartOfTheListOnceItHasStayedTheSame) {
    // Plain and textured squares alternate, so that each is a run of its own.
    const Shape back{Square(0, 0, 200)};
    const Shape board{Square(20, 20, 60), true};
    const auto frame = [&](float x, Color backColor = Color::White()) {
        return ListOf({{back.area, false, backColor}, board, {Square(x, 30)}});
    };
    EXPECT_EQ(ShowJob(frame(0)).cachedRuns, 0) << "painted whole";
    // The backdrop and the board stay the same through the first eight frames and are still not
    // cached. The ninth fills the cache, and the tenth is painted from it.
    for (int moved = 1; moved < 8; ++moved) {
        const PaintPlan::Job job = ShowJob(frame(static_cast<float>(moved)));
        EXPECT_EQ(job.cachedRuns, 0);
        EXPECT_FALSE(job.fillsCache);
    }
    const PaintPlan::Job filling = ShowJob(frame(8));
    EXPECT_TRUE(filling.fillsCache);
    EXPECT_EQ(filling.cachedRuns, 2) << "the backdrop and the board, not the square that moves";
    const PaintPlan::Job fromCache = ShowJob(frame(9));
    EXPECT_FALSE(fromCache.fillsCache);
    EXPECT_EQ(fromCache.cachedRuns, 2);
    EXPECT_FALSE(fromCache.damage.IsWhole());
    EXPECT_EQ(ShowJob(frame(10), 0).cachedRuns, 2) << "a back buffer of unknown age is painted whole from the cache";

    // The square stays at 10, so the backdrop's colour is the one difference. The cache holds the
    // start of the list, and with the very first run changed over the whole window none of it can
    // be used.
    const PaintPlan::Job changedBelow = ShowJob(frame(10, Color::Black()));
    EXPECT_EQ(changedBelow.cachedRuns, 0) << "the cache no longer holds the backdrop";
    EXPECT_EQ(ShowJob(frame(11, Color::Black())).cachedRuns, 0) << "nor is it filled again at once";
    ++revision;
    EXPECT_EQ(ShowJob(frame(12, Color::Black())).cachedRuns, 0);
}

// A cache that is filled again over one that stays the same nearly everywhere, as when the reels begin to turn or
// one of them stops, is painted anew only where the runs that it gains or loses lie, and where the old one had holes.
TEST_F(PaintPlanTest, ACacheIsFilledAgainOnlyWhereItsRunsDifferFromTheLastOne) {
    const Shape back{Square(0, 0, 200)};
    // A square moves and then stops over a board as large as half the screen, and a spark blinks on top throughout.
    const auto frame = [&](int step, float x, Color boardColor = Color::White()) {
        return ListOf(
            {back,
             {Square(20, 0, 100), true, boardColor},
             {Square(x, 30)},
             {Square(150, 80, 4), true, Color::White().WithAlpha(0.5f + 0.1f * static_cast<float>(step % 2))}});
    };
    // Gives the tiles that an area of the layout takes in the window. The letterbox turns y over,
    // so the lower corner comes out with the greater y, and the corners have to be sorted again: a
    // rectangle whose min lies beyond its max is empty and would damage nothing.
    const auto inWindow = [&](const Rect& area) {
        const Letterbox letterbox = Setting().letterbox;
        const Vec2 a = letterbox.ToWindow(area.min);
        const Vec2 b = letterbox.ToWindow(area.max);
        Damage damage(Pixels(letterbox.WindowSize()));
        damage.Add({glm::min(a, b), glm::max(a, b)});
        return damage;
    };
    int step = 0;
    for (; step < 8; ++step) {
        EXPECT_FALSE(ShowJob(frame(step, static_cast<float>(step))).fillsCache);
    }
    const PaintPlan::Job first = ShowJob(frame(step, 8));
    ASSERT_TRUE(first.fillsCache);
    EXPECT_EQ(first.cachedRuns, 2) << "the backdrop and the board";
    EXPECT_TRUE(first.refill.IsWhole()) << "a new cache";

    // Clearing the flag in a copy lets the loop start. It ends with the first frame that fills the
    // cache, or at step 20, where the assertion after it fails, so a cache that never grows cannot
    // hang the test.
    PaintPlan::Job grown = first;
    grown.fillsCache = false;
    while (!grown.fillsCache && ++step < 20) {
        grown = ShowJob(frame(step, 8));
    }
    ASSERT_TRUE(grown.fillsCache) << "the square has stopped";
    EXPECT_EQ(grown.cachedRuns, 3);
    EXPECT_FALSE(grown.refill.IsEmpty());
    EXPECT_TRUE(grown.refill.Without(inWindow(Square(8, 30))).IsEmpty()) << "only where the square is";

    // The square has not changed, but it comes after the board in the list and so leaves the cache
    // with it. One run remains, and the places of both may be filled again.
    const PaintPlan::Job shrunk = ShowJob(frame(++step, 8, Color::Black()));
    ASSERT_TRUE(shrunk.fillsCache) << "the board changes over half of the screen, more than a hole may";
    EXPECT_EQ(shrunk.cachedRuns, 1);
    EXPECT_FALSE(shrunk.refill.IsWhole());
    EXPECT_TRUE(shrunk.refill.Without(inWindow(Square(20, 0, 100))).Without(inWindow(Square(8, 30))).IsEmpty());
    EXPECT_TRUE(shrunk.refill.Overlap(inWindow(Square(130, 0, 70))).IsEmpty()) << "nothing changed on the right";
}

TEST_F(PaintPlanTest, ACacheKeepsHolesWhereSmallThingsUnderTheRestChange) {
    const Shape back{Square(0, 0, 200)};
    const Shape board{Square(20, 20, 60), false, Color::White(), true};
    const Shape popup{Square(100, 10, 80)};
    // A spark moves under the board, and a large shade over everything fades.
    const auto frame = [&](int step, bool withSpark = true, bool withPopup = false) {
        // The spark jumps between 150 and 151, so it differs in each frame but touches only 5 by 4
        // layout pixels. The shade differs as often and covers the whole screen, so the cache can
        // take in the spark as a hole but has to stop before the shade.
        const Shape spark{Square(150 + static_cast<float>(step % 2), 80, 4), true};
        const Shape shade{Square(0, 0, 200), true, Color::White().WithAlpha(0.1f + 0.01f * static_cast<float>(step))};
        DrawList list = withSpark ? ListOf({back, spark, board, shade}) : ListOf({back, board, shade});
        if (withPopup) {
            list = withSpark ? ListOf({back, spark, board, shade, popup}) : ListOf({back, board, shade, popup});
        }
        return list;
    };
    for (int step = 0; step < 8; ++step) {
        EXPECT_EQ(ShowJob(frame(step)).cachedRuns, 0);
    }
    const PaintPlan::Job filling = ShowJob(frame(8));
    EXPECT_TRUE(filling.fillsCache);
    EXPECT_EQ(filling.cachedRuns, 3) << "the backdrop, the spark and the board, not the shade";

    const PaintPlan::Job withHole = ShowJob(frame(9));
    EXPECT_EQ(withHole.cachedRuns, 3);
    EXPECT_FALSE(withHole.holes.IsEmpty()) << "where the spark was and is";
    EXPECT_LT(withHole.holes.Share(), 0.05f);
    EXPECT_TRUE(withHole.damage.IsWhole() || withHole.damage.Share() > 0.9f) << "the shade";

    EXPECT_EQ(ShowJob(frame(10, true, true)).cachedRuns, 3) << "a popup over it all leaves the cache as it was";
    // Without the spark the list is one run shorter, so the count falls from 3 to 2 although the
    // backdrop and the board are unchanged. Its old place still has to be a hole.
    const PaintPlan::Job sparkGone = ShowJob(frame(11, false, true));
    EXPECT_EQ(sparkGone.cachedRuns, 2) << "the backdrop and the board stand where they stood";
    EXPECT_FALSE(sparkGone.holes.IsEmpty());

    const PaintPlan::Job backChanged = ShowJob(ListOf({{back.area, false, Color::Black()}, board}));
    EXPECT_EQ(backChanged.cachedRuns, 0) << "a hole as large as the window";
}

TEST_F(PaintPlanTest, LeavesToTheCoverOnlyWhatChangesUnderTheRunsThatStayOnTop) {
    const Shape back{Square(0, 0, 200), true};
    const Shape panel{Square(40, 20, 60), true};
    // Rays over the whole screen turn under the panel, two lamps far apart blink on it, one run that spans much of
    // it but covers little, and a button pulses on it.
    const auto frame = [&](int step, Color panelColor = Color::White()) {
        // Counted from 0, the runs are the backdrop, the rays, the panel, both lamps together as
        // plain neighbours, and the button. From one step to the next the rays and the lamps
        // change their alpha, and the button moves by 1.
        const float pulse = static_cast<float>(step % 2);
        const Color lamp = Color::White().WithAlpha(0.5f + 0.5f * pulse);
        return ListOf({back,
                       {Square(0, 0, 200), false, Color::White().WithAlpha(0.2f + 0.01f * static_cast<float>(step))},
                       {panel.area, true, panelColor},
                       {Square(42, 22, 3), false, lamp},
                       {Square(95, 75, 3), false, lamp},
                       {Square(60 + pulse, 40, 10), false, Color::White(), true}});
    };
    for (int step = 0; step < 8; ++step) {
        EXPECT_EQ(ShowJob(frame(step)).coverGeneration, 0);
    }
    // A generation of 0 stands for no cover. The runs are listed only in the job that makes the
    // cover; while it is kept, the list is empty and the generation stays the same.
    const PaintPlan::Job made = ShowJob(frame(8));
    EXPECT_EQ(made.coverRuns, std::vector<std::size_t>{2})
        << "the panel, not the rays under it nor the lamps and the button on it";
    EXPECT_NE(made.coverGeneration, 0);
    const PaintPlan::Job kept = ShowJob(frame(9));
    EXPECT_TRUE(kept.coverRuns.empty());
    EXPECT_EQ(kept.coverGeneration, made.coverGeneration);
    EXPECT_GT(kept.underCover.Share(), 0.5f) << "the rays";
    const Letterbox letterbox = Setting().letterbox;
    const Vec2 corner = letterbox.ToWindow({60, 40});
    // The button lies at 60 to 70 or at 61 to 71, so an end of 71 takes in both of its places.
    const Vec2 other = letterbox.ToWindow({71, 50});
    Damage onButton(kept.damage.WindowSize());
    onButton.Add({glm::min(corner, other), glm::max(corner, other)});
    EXPECT_TRUE(kept.underCover.Overlap(onButton).IsEmpty()) << "the button changes over the cover";
    EXPECT_TRUE(ShowJob(frame(10), 0).underCover.IsEmpty()) << "a back buffer of unknown age";

    // The panel is what the cover was made of, so changing its colour ends the cover, and no
    // damage may be left to it in that frame.
    const PaintPlan::Job panelChanged = ShowJob(frame(11, Color::Black()));
    EXPECT_EQ(panelChanged.coverGeneration, 0);
    EXPECT_TRUE(panelChanged.underCover.IsEmpty());
}

} // namespace
} // namespace palq
