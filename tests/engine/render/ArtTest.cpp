/*
 * Drives the art from SVG files on the disk to finished pictures: a catalogue reads a folder of
 * files, a rasteriser draws one sprite through a cache folder, and a sheet build places the
 * sprites of an atlas and makes halved copies of the sheet. The fixture writes two small files,
 * one including the other, into a folder named after the process, so that a test can change or
 * damage files and look at the outcome. Some tests read the shared catalogue instead, and so
 * depend on the art that the engine runs with.
 */
#include <unistd.h>

#include "engine/render/Art.hpp"
#include "engine/render/SheetBuilder.hpp"
#include "engine/render/SpriteRasteriser.hpp"
#include "engine/storage/Files.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;

class ArtTest : public EngineTest {
protected:
    ArtTest() {
        SetPaint("red");
        // The view box is 40 by 20 units for a picture of 20 by 10 pixels, so the catalogue halves
        // each length: the slices 2 4 6 8 become 1 2 3 4, and the box of 20 by 10 becomes a size
        // of 10 by 5.
        Files::Replace(art / "tiles.svg", R"(
            <svg xmlns="http://www.w3.org/2000/svg" xmlns:xi="http://www.w3.org/2001/XInclude"
                 width="20" height="10" viewBox="-20 -10 40 20" data-atlas="tiles">
            <defs><xi:include href="style.svg"/><g id="no-sprite"/></defs>
            <g id="whole" data-slice="2 4 6 8"><use href="#left-half"/></g>
            <g id="corner" data-box="0 0 20 10" data-hull="0 0 20 0 10 10 10 5 30 0 30 10"><rect width="99" height="5" fill="blue"/></g>
            </svg>)");
    }
    ~ArtTest() override { fs::remove_all(folder); }

    // tiles.svg takes its left half from here by inclusion, so a new paint changes how the sprite
    // looks while tiles.svg keeps its bytes.
    void SetPaint(std::string_view paint) {
        Files::Replace(art / "style.svg", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg"><defs>
            <rect id="left-half" x="-20" y="-10" width="20" height="20" fill="{}"/></defs></svg>)",
                                                      paint));
    }

    // Opens a new catalogue and a new rasteriser each time, so a call sees the files as they are
    // now and can know of earlier calls only through the cache folder. The name must be one in the
    // catalogue, since the result of the search is dereferenced.
    Bitmap Rasterise(std::string_view name, const fs::path& cacheFolder) {
        const ArtCatalog catalog(art);
        return SpriteRasteriser(cacheFolder).Rasterise(*catalog.Find(name), {8, 8});
    }

    fs::path folder = fs::temp_directory_path() / fmt::format("palq-art-{}", getpid());
    fs::path art = folder / "art";
    fs::path cache = folder / "cache";
};

TEST_F(ArtTest, TheCatalogHasSizesInLayoutPixelsAndReportsBadFiles) {
    Files::Replace(art / "broken.svg", "<svg");
    Files::Replace(art / "twice.svg", R"(<svg width="1" height="1" viewBox="0 0 1 1"><g id="whole"/></svg>)");
    Files::Replace(art / "odd-hull.svg",
                   R"(<svg width="1" height="1" viewBox="0 0 1 1"><g id="odd" data-hull="0 0 1 0 1"/></svg>)");
    const ArtCatalog catalog(art);

    EXPECT_EQ(TakeErrors("broken.svg"), 1);
    EXPECT_EQ(TakeErrors("twice.svg"), 1);
    EXPECT_EQ(TakeErrors("odd-hull.svg"), 1);
    ASSERT_EQ(catalog.Sprites().size(), 2);
    EXPECT_EQ(catalog.Find("whole")->size, Vec2(20, 10));
    EXPECT_EQ(catalog.Find("whole")->slices, (Slices{1, 2, 3, 4}));
    EXPECT_EQ(catalog.Find("corner")->size, Vec2(10, 5));
    EXPECT_EQ(catalog.Find("corner")->sheet, catalog.FindAtlas("tiles"));
    EXPECT_TRUE(catalog.Find("whole")->hull.empty());
    // From the box's upper left corner, in shares of it from its lower left; the second triangle reaches beyond the
    // box's right edge, and is cut there.
    const std::vector<Vec2>& hull = catalog.Find("corner")->hull;
    ASSERT_EQ(hull.size(), 6);
    EXPECT_EQ(std::vector(hull.begin(), hull.begin() + 3), (std::vector<Vec2>{{0, 1}, {1, 1}, {0.5f, 0}}));
    for (const Vec2 corner : std::span(hull).subspan(3)) {
        EXPECT_TRUE(corner == Vec2(0.5f, 0.5f) || corner == Vec2(1, 0.75f) || corner == Vec2(1, 0.25f))
            << corner.x << ", " << corner.y;
    }
}

TEST_F(ArtTest, ASpriteIsDrawnAloneAndCroppedToItsBox) {
    // At 8 by 8, a pixel is 5 by 2.5 units, and the left half fills columns 0 to 3. Pixel (4, 4)
    // begins at the origin, where the other group has its blue rectangle, so its being empty also
    // shows that only the group asked for is drawn.
    const Bitmap whole = Rasterise("whole", cache);
    EXPECT_EQ(whole.At(3, 4), kRed);
    EXPECT_EQ(whole.At(4, 4), 0);

    const Bitmap corner = Rasterise("corner", cache);
    EXPECT_EQ(corner.At(0, 0), kBlue);
    EXPECT_EQ(corner.At(7, 3), kBlue);
    EXPECT_EQ(corner.At(7, 4), 0);
}

TEST_F(ArtTest, TheCacheIsUsedButNeverTrustedOverTheArt) {
    const Bitmap drawn = Rasterise("whole", cache);
    const fs::path cached = fs::directory_iterator(fs::directory_iterator(cache)->path())->path();
    // An empty picture takes the place of the drawn one, so reading 0 where red was drawn proves
    // that the cached file was used.
    ASSERT_TRUE(Bitmap({8, 8}).SavePng(cached));
    EXPECT_EQ(Rasterise("whole", cache).At(0, 0), 0);

    Files::Replace(cached, "damaged");
    EXPECT_EQ(Rasterise("whole", cache).pixels, drawn.pixels);
    // A folder cannot be made below a regular file, so nothing can be cached here and the sprite
    // has to be drawn all the same.
    EXPECT_EQ(Rasterise("whole", art / "style.svg" / "unusable").pixels, drawn.pixels);

    // The included file changes, not the one that holds the sprite, and still the picture cached
    // for the red paint must no longer be taken.
    SetPaint("blue");
    EXPECT_EQ(Rasterise("whole", cache).At(0, 0), kBlue);
}

TEST_F(ArtTest, AnAtlasKeepsItsSpritesApartAndFitsTheGraphicsCard) {
    const ArtCatalog& catalog = ArtCatalog::Shared();
    const SheetBuild build(catalog.Sheet(catalog.FindAtlas("board").value()), 3, 2048);

    // What filtering a sprite can read, in its picture or either halved copy: from anywhere within the sprite, the
    // pixels of that copy that it gives any weight, and so the pixels of the picture that they are made from. No
    // pixel of the smallest copy may be made from what two sprites read.
    std::vector<Rect> taken;
    for (const Placement& place : build.Placements) {
        Rect read{Vec2(place.corner), Vec2(place.corner + place.size)};
        for (const float pixel : {1.0f, 2.0f, 4.0f}) {
            const Vec2 first = glm::floor(Vec2(place.corner) / pixel - 0.5f);
            const Vec2 last = glm::ceil(Vec2(place.corner + place.size) / pixel - 0.5f);
            read = {glm::min(read.min, first * pixel), glm::max(read.max, (last + 1.0f) * pixel)};
        }
        // Rounded outwards to blocks of four pixels, each of which makes one pixel of the smallest
        // copy. A sprite from 4 to 9 reads from 0 to 12: 4 / 4 - 0.5 rounds down to 0, and 9 / 4 -
        // 0.5 rounds up to 2, whose block ends at 12.
        const Rect onGrid{glm::floor(read.min / 4.0f) * 4.0f, glm::ceil(read.max / 4.0f) * 4.0f};
        ASSERT_EQ(onGrid.Intersection({{0, 0}, {2048, 2048}}), onGrid);
        ASSERT_TRUE(
            std::ranges::all_of(taken, [&](const Rect& other) { return other.Intersection(onGrid).IsEmpty(); }));
        taken.push_back(onGrid);
    }
}

TEST_F(ArtTest, FilteringASpriteOfAnAtlasReadsOnlyItsOwnPixelsInEveryCopy) {
    // Blocks of one colour each, as wide and as high as a multiple of four and up to three more.
    Files::Replace(art / "blocks.svg", R"(
        <svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16" data-atlas="blocks">
        <g id="a" data-box="0 0 5 7"><rect width="5" height="7" fill="#f00"/></g>
        <g id="b" data-box="0 0 6 4"><rect width="6" height="4" fill="#0f0"/></g>
        <g id="c" data-box="0 0 3 9"><rect width="3" height="9" fill="#00f"/></g>
        <g id="d" data-box="0 0 8 6"><rect width="8" height="6" fill="#ff0"/></g>
        <g id="e" data-box="0 0 1 1"><rect width="1" height="1" fill="#0ff"/></g>
        </svg>)");
    const ArtCatalog catalog(art);
    const ArtSheet& sheet = catalog.Sheet(catalog.FindAtlas("blocks").value());
    const auto build = std::make_shared<SheetBuild>(sheet, 1, 2048);
    SheetBuilder builder;
    builder.Enqueue(build);
    build->WaitUntilDone();
    ASSERT_EQ(build->Levels.size(), 3);

    // From anywhere within a sprite, filtering gives weight to the pixels of a copy around it, all of its colour.
    for (std::size_t index = 0; index < sheet.sprites.size(); ++index) {
        const Placement& place = build->Placements[index];
        const std::uint32_t colour = build->Levels.front().At(place.corner.x, place.corner.y);
        ASSERT_EQ(colour >> 24, 0xffU) << sheet.sprites[index]->name;
        for (std::size_t level = 0; level < build->Levels.size(); ++level) {
            const Bitmap& copy = build->Levels[level];
            const auto pixel = static_cast<float>(1 << level);
            const Pixels first(glm::floor(Vec2(place.corner) / pixel - 0.5f));
            // For a block from 8 to 13 in the smallest copy, first is 1 and last is 3, so the
            // picture's pixels 4 to 15 must have its colour: the border round a block has to
            // repeat it.
            const Pixels last(glm::ceil(Vec2(place.corner + place.size) / pixel - 0.5f));
            ASSERT_TRUE(glm::all(glm::greaterThanEqual(first, Pixels(0))) && glm::all(glm::lessThan(last, copy.size)));
            int others = 0;
            for (int y = first.y; y <= last.y; ++y) {
                for (int x = first.x; x <= last.x; ++x) {
                    others += copy.At(x, y) != colour ? 1 : 0;
                }
            }
            EXPECT_EQ(others, 0) << sheet.sprites[index]->name << " in copy " << level;
        }
    }
}

TEST_F(ArtTest, TheAtlasesThatAreAlwaysKeptLeaveLittleOfThemselvesUnused) {
    const ArtCatalog& catalog = ArtCatalog::Shared();
    for (const char* atlas : {"board", "ui"}) {
        // At the scale of the window's usual size.
        const SheetBuild build(catalog.Sheet(catalog.FindAtlas(atlas).value()), 0.875f, 8192);
        double used = 0;
        Pixels extent{};
        for (const Placement& place : build.Placements) {
            // Each with its border of two pixels.
            used += static_cast<double>(place.size.x + 4) * (place.size.y + 4);
            extent = glm::max(extent, place.corner + place.size + 2);
        }
        // Measured against the extent really reached, not the largest size allowed. An atlas
        // without sprites would give 0 / 0, which is not a number and fails the comparison too.
        EXPECT_GT(used / (static_cast<double>(extent.x) * extent.y), 0.88) << atlas;
    }
}

TEST_F(ArtTest, EveryShippedFileCanBeDrawn) {
    const ArtCatalog catalog(ArtCatalog::Shared().Families().front().file.parent_path());
    SpriteRasteriser rasteriser(cache);
    const ArtFamily* last = nullptr;
    for (const SpriteRecord& sprite : catalog.Sprites()) {
        // Stores this sprite's family and compares it with the one before in a single step, so one
        // sprite is drawn for each unbroken run of sprites of a family.
        if (std::exchange(last, sprite.family) != sprite.family) {
            EXPECT_NO_THROW(rasteriser.Rasterise(sprite, {2, 2})) << sprite.name;
        }
    }
}

TEST_F(ArtTest, AMissingNameIsAnErrorEvenWhenNothingIsDrawn) {
    EXPECT_FALSE(Sprite(""));
    EXPECT_FALSE(Sprite("no-such-sprite"));
    Art::Preload("no-such-atlas");
    Art::Preload("board");

    // One error is for the sprite and one for the atlas. Being ready afterwards shows that a name
    // that does not exist leaves nothing to wait for.
    EXPECT_EQ(TakeErrors("no-such-"), 2);
    EXPECT_TRUE(Art::IsReady());
}

} // namespace
} // namespace palq
