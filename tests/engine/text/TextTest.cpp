#include "engine/render/DrawList.hpp"
#include "engine/text/Glyph.hpp"
#include "engine/text/ShapedText.hpp"
#include "engine/text/Text.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using TextTest = EngineTest;

Rect DrawnBounds(const DrawList& list) {
    return list.Batches().front().bounds;
}

TEST_F(TextTest, TheFontsCoverEveryLanguageAndAllOfThemBatchTogether) {
    const std::pair<const char*, const char*> samples[] = {
        {"ko", "레벨 클리어"},     {"en", "Level 12 × ★"},  {"ja", "レベル達成！やった"},
        {"zh-Hant", "關卡完成"},   {"zh-Hans", "关卡完成"}, {"de", "Größe „Übung“"},
        {"fr", "Cœur « réussi »"}, {"id", "Selesai"},       {"pt", "Nível, ação"},
        {"ru", "Уровень пройден"}, {"hi", "स्तर पूरा हुआ"},    {"pl", "Zażółć gęślą jaźń"},
        {"ar", "اكتمل المستوى"},   {"th", "ผ่านด่านแล้ว"},     {"es", "¡Año!"},
    };
    DrawList list;
    for (const auto& [language, text] : samples) {
        SetTextLanguage(language);
        EXPECT_EQ(ShapedText::Of(text, {}, {}).missingCharacters, 0) << language;
        DrawText(list, text, {.outline = 3, .shadowOffset = {1, -2}}, {});
    }
    EXPECT_EQ(list.DrawCalls(), 1);
    // Tamil is installed beside our fonts, and must not be found.
    EXPECT_GT(ShapedText::Of("தமிழ்", {}, {}).missingCharacters, 0);
}

TEST_F(TextTest, ArabicRunsFromRightToLeft) {
    const TextMesh mesh = BuildTextMesh("مستوى", {}, {});
    EXPECT_GT(mesh.vertices.front().position.x, mesh.vertices.back().position.x);
}

TEST_F(TextTest, ALettersPictureHoldsItsInkWhereTheFontPutsIt) {
    // Letters that reach below the line and above it, of fonts whose outlines are cubic curves and quadratic ones,
    // and a character that no font has, shown as a box with its code in. Pango draws the box up to a layout pixel
    // from where its extents put it, still within the clear margin. Last, how near, in pixels of the picture.
    constexpr float kScale = 2;
    const std::tuple<const char*, const char*, float> samples[] = {
        {"en", "Qgj7", 1.5f}, {"ja", "達", 1.5f}, {"ar", "مس", 1.5f}, {"th", "ผ่", 1.5f}, {"ta", "த", 3}};
    for (const auto& [language, text, near] : samples) {
        SetTextLanguage(language);
        const std::vector<ShapedText::Letter>& letters = ShapedText::Of(text, {.outline = 3}, {}).letters;
        for (const ShapedText::Letter& letter : letters) {
            SCOPED_TRACE(fmt::format("{}, letter {}", language, &letter - letters.data()));
            for (const Glyph* glyph : {letter.face, letter.outline}) {
                const Bitmap picture = glyph->Rasterise(kScale);
                Rect covered{Vec2(picture.size), {}};
                for (int y = 0; y < picture.size.y; ++y) {
                    for (int x = 0; x < picture.size.x; ++x) {
                        if (picture.At(x, y) >> 24 >= 128) {
                            covered = {glm::min(covered.min, Vec2(x, y)), glm::max(covered.max, Vec2(x + 1, y + 1))};
                        }
                    }
                }
                // The picture is the spread ink with a clear margin of 1.5 around it.
                const Vec2 margin = 1.5f * Vec2(picture.size) / glyph->Bounds().Size();
                const Rect ink{margin, Vec2(picture.size) - margin};
                EXPECT_LT(glm::distance(covered.min, ink.min), near);
                EXPECT_LT(glm::distance(covered.max, ink.max), near);
            }
        }
    }
}

/// The left edges of the characters of `part`, which is plain ASCII, as they are drawn within `text`, in the order in
/// which they are written; characters that take no room are left out.
std::vector<float> DrawnOrder(const std::string& text, std::string_view part) {
    const TextMesh mesh = BuildTextMesh(text, {.wrap = false}, {});
    const std::size_t first = mesh.characters.find(std::u32string(part.begin(), part.end()));
    EXPECT_NE(first, std::u32string::npos);
    std::vector<float> lefts;
    for (std::size_t at = first; at < first + part.size(); ++at) {
        const auto corner = mesh.vertices.begin() + static_cast<std::ptrdiff_t>(at * TextMesh::kVerticesPerCharacter);
        const float left = std::min(corner[0].position.x, corner[2].position.x);
        if (corner[0].position != corner[2].position) {
            lefts.push_back(left);
        }
    }
    return lefts;
}

TEST_F(TextTest, ANumberOrAnIdInArabicTextKeepsItsOrderWhenSetApart) {
    SetTextLanguage("ar");
    const struct {
        std::string value;
        bool reorderedAlone;
    } values[] = {
        // A version with its build, whose plus sign would be thrown to the other end.
        {"1.0.0+1", true},
        // An id, whose letters and digits would be cut apart at its hyphens.
        {"58206143-669d-42de", true},
        {"12,345", false},
        {"01:59:58", false},
    };
    for (const auto& [value, reorderedAlone] : values) {
        SCOPED_TRACE(value);
        const std::string caption = "الإصدار :  ";
        EXPECT_TRUE(std::ranges::is_sorted(DrawnOrder(caption + LeftToRight(value) + " جديد", value)));
        const std::vector<float> loose = DrawnOrder(caption + value + " جديد", value);
        EXPECT_EQ(!std::ranges::is_sorted(loose), reorderedAlone) << "the test no longer shows why it is needed";
    }
    // The marks themselves take no room and need no font.
    EXPECT_EQ(ShapedText::Of(LeftToRight("1.0"), {}, {}).missingCharacters, 0);
    EXPECT_EQ(MeasureText(LeftToRight("1.0"), {}), MeasureText("1.0", {}));
}

TEST_F(TextTest, WrapsAndShrinksToFit) {
    constexpr const char* kText = "Collect all the sweets";
    const Vec2 natural = MeasureText(kText, {});
    EXPECT_EQ(MeasureText(kText, {}, natural), natural);

    const float narrow = natural.x * 0.7f;
    const struct {
        const char* text;
        TextStyle style;
        Vec2 limit;
        std::size_t lines;
        bool shrunk;
    } cases[] = {
        {kText, {}, {narrow, 0}, 2, false},
        {kText, {}, {narrow, 34}, 1, true},
        {kText, {.wrap = false}, {narrow, 500}, 1, true},
        {kText, {.shrinkToFit = false}, {narrow, 34}, 2, false},
        {"Donaudampfschifffahrt", {}, {narrow, 500}, 1, true},
        {"Donaudampfschifffahrt", {.shrinkToFit = false}, {narrow, 500}, 2, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        const ShapedText& shaped = ShapedText::Of(each.text, each.style, each.limit);
        EXPECT_EQ(shaped.lines.size(), each.lines);
        EXPECT_EQ(shaped.fontSize < each.style.size, each.shrunk);
        EXPECT_LE(shaped.size.x, narrow + 1);
        EXPECT_GT(shaped.size.x, narrow / 2);
    }
}

TEST_F(TextTest, AlignsWithinItsArea) {
    const auto centerOf = [](TextAlign align, TextAnchor anchor) {
        DrawList list;
        DrawText(list, "H", {.align = align, .anchor = anchor}, {{100, 100}, {300, 300}});
        return DrawnBounds(list).Center();
    };
    EXPECT_LT(glm::distance(centerOf(TextAlign::Center, TextAnchor::Middle), Vec2(200, 200)), 1);
    EXPECT_LT(glm::distance(centerOf(TextAlign::Left, TextAnchor::Top), Vec2(110, 281)), 3);
    EXPECT_LT(glm::distance(centerOf(TextAlign::Right, TextAnchor::Bottom), Vec2(290, 119)), 3);
}

TEST_F(TextTest, ReadsMarkupOnlyWhenAskedAndSurvivesAnyBytes) {
    EXPECT_EQ(BuildTextMesh("[b]a[/b][s]b[/s][x][", {}, {}).characters, U"ab[x][");
    EXPECT_EQ(BuildTextMesh("[b]a", {.markup = false}, {}).characters, U"[b]a");
    EXPECT_EQ(BuildTextMesh(std::string("a\xff\0b", 4), {}, {}).characters, U"a\uFFFD\uFFFDb");
    EXPECT_TRUE(BuildTextMesh("[b]", {}, {}).vertices.empty());

    const TextStyle medium{.weight = FontWeight::Medium};
    EXPECT_GT(MeasureText("[b]Sale[/b]", medium).x, MeasureText("Sale", medium).x);
    const auto& letters = ShapedText::Of("[s]1[/s]2", {}, {}).letters;
    EXPECT_TRUE(letters.at(0).struck && !letters.at(1).struck);
}

TEST_F(TextTest, AnEffectMovesAndDropsCharactersThroughTheMesh) {
    constexpr const char* kText = "é b\nc";
    TextMesh mesh = BuildTextMesh(kText, {}, {});
    ASSERT_EQ(mesh.vertices.size(), 5 * TextMesh::kVerticesPerCharacter);
    EXPECT_THAT(mesh.lineStarts, ElementsAre(0, 4));
    EXPECT_EQ(mesh.vertices[6].position, mesh.vertices[9].position);

    mesh.vertices.resize(TextMesh::kVerticesPerCharacter);
    const Vec2 middle = (mesh.vertices[0].position + mesh.vertices[3].position) / 2.0f;
    for (TextVertex& vertex : mesh.vertices) {
        vertex.position = {500 - vertex.position.y, vertex.position.x, 0};
    }
    DrawList list;
    DrawText(list, kText, {}, {}, mesh);

    EXPECT_EQ(list.Vertices().size(), 6);
    EXPECT_LT(glm::distance(DrawnBounds(list).Center(), Vec2(500 - middle.y, middle.x)), 0.01f);
    EXPECT_GT(DrawnBounds(list).Size().x, DrawnBounds(list).Size().y);
}

} // namespace
} // namespace palq
