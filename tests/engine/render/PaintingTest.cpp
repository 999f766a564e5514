#include <random>

#include "engine/render/ArtCatalog.hpp"
#include "engine/render/Bitmap.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Frame.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "engine/render/Offscreen.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteMask.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/text/TextRenderer.hpp"
#include "support/Damaged.hpp"
#include "support/EngineTest.hpp"
#include "support/OpaqueTexture.hpp"
#include "support/SwapChain.hpp"

namespace palq {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

MATCHER_P(Looks, expected, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.r, arg.g, arg.b);
    return glm::distance(Vec3(arg.r, arg.g, arg.b), Vec3(expected.r, expected.g, expected.b)) < 0.02f;
}

/// A screen of 200 by 100 pixels on black, with a main camera at 100 pixels a unit.
class PaintingTest : public EngineTest {
protected:
    PaintingTest() {
        Screen::SetSize({200, 100});
        Screen::SetBackdrop({.color = Color::Black()});
        camera.IsMain = true;
        camera.OrthographicSize = 0.5f;
    }

    static SpriteRenderer& Patch(Color color, Vec3 position = {}) {
        auto& patch = Spawn<SpriteRenderer>();
        patch.Sprite = Sprite::FromPixels("test-white", 1, 1, std::array{Color::White()});
        patch.Size = {0.5f, 0.5f};
        patch.Color = color;
        patch.Object().SetPosition(position);
        return patch;
    }

    Color Middle() { return offscreen.Capture().At(100, 50); }

    /// Makes each change in turn, and paints over the back buffer only what changed since the frame that it holds, in a
    /// window with bars and in one as nearly of the screen's shape as whole pixels allow, over every kind of swap
    /// chain. Both are painted on windows, whose rows run the other way from a texture's.
    void ExpectChangesLookAsPaintingAnew(const std::vector<std::pair<const char*, std::function<void()>>>& changes,
                                         const std::function<void(const SwapChain&)>& painted = {}) {
        for (const Pixels window : {Pixels(300, 100), Pixels(401, 201)}) {
            SCOPED_TRACE(window.x);
            Offscreen whole(window);
            for (const SwapChain::Kind& kind : kChains) {
                SCOPED_TRACE(NameOf(kind));
                SwapChain chain(window, kind);
                chain.Paint(window);
                for (const auto& [what, change] : changes) {
                    SCOPED_TRACE(what);
                    change();
                    ExpectSame(chain.Paint(window), whole.CaptureWindow(window.x, window.y));
                    if (painted) {
                        painted(chain);
                    }
                }
            }
        }
    }

    static void ExpectSame(const Snapshot& shown, const Snapshot& anew) {
        ASSERT_EQ(shown.pixels.size(), anew.pixels.size());
        const auto differ = std::ranges::mismatch(shown.pixels, anew.pixels).in1 - shown.pixels.begin();
        EXPECT_EQ(differ, std::ssize(anew.pixels))
            << "first at " << differ % shown.width << ", " << differ / shown.width << " of " << shown.width << "x"
            << shown.height;
    }

    static std::string NameOf(const SwapChain::Kind& kind) {
        return fmt::format("{} buffers{}{}", kind.buffers, kind.tellsAge ? "" : " of no known age",
                           kind.order == SwapChain::Order::Any ? " in any order" : "");
    }

    /// A buffer that always holds the last frame, one of two or three that take turns, as a desktop with a graphics
    /// card mostly has, one of which nothing is known, and four handed out in any order, some of them too old to use.
    static constexpr std::array kChains{
        SwapChain::Kind{1},
        SwapChain::Kind{2},
        SwapChain::Kind{3},
        SwapChain::Kind{3, false},
        SwapChain::Kind{4, true, SwapChain::Order::Any},
    };

    Camera& camera = Spawn<Camera>();
    Offscreen offscreen;
};

TEST_F(PaintingTest, DrawsByCameraThenLayerThenOrderThenNearness) {
    SpriteRenderer& red = Patch(kRed);
    SpriteRenderer& green = Patch(kGreen);
    EXPECT_THAT(Middle(), Looks(kGreen));
    red.Object().SetPosition({0, 0, -1});
    EXPECT_THAT(Middle(), Looks(kRed));
    green.SortingOrder = 1;
    EXPECT_THAT(Middle(), Looks(kGreen));
    red.SortingLayer = 1;
    EXPECT_THAT(Middle(), Looks(kRed));

    auto& widgets = Spawn<Camera>();
    widgets.Depth = 1;
    green.Object().SetParent(Spawn<Stage>([&](Stage& stage) { stage.Camera = widgets; }).Object());
    EXPECT_THAT(Middle(), Looks(kGreen));
    EXPECT_EQ(Camera::Of(green.Object()), &widgets);
    EXPECT_EQ(Camera::Of(red.Object()), &camera);

    widgets.SetEnabled(false);
    red.SetEnabled(false);
    EXPECT_THAT(Middle(), Looks(Color::Black()));
}

TEST_F(PaintingTest, BlendsAndAdds) {
    Patch(kRed);
    SpriteRenderer& over = Patch(kBlue.WithAlpha(0.5f));
    EXPECT_THAT(Middle(), Looks(Color{0.5f, 0, 0.5f}));
    over.Blend = Blend::Additive;
    EXPECT_THAT(Middle(), Looks(Color{1, 0, 0.5f}));
}

TEST_F(PaintingTest, AMaskHidesOnlyWhatIsBehindIt) {
    Patch(kRed);
    SpriteRenderer& piece = Patch(kGreen);
    piece.Masking = Masking::BehindMasks;
    Spawn<SpriteMask>().Depth = 1;
    EXPECT_THAT(Middle(), Looks(kRed));
    piece.Object().SetPosition({0, 0, -2});
    EXPECT_THAT(Middle(), Looks(kGreen));
}

TEST_F(PaintingTest, ASpriteAppearsUprightWhereItsCameraSaysAndTheWindowHasBars) {
    camera.Object().SetPosition({3, 4, -10});
    camera.OrthographicSize = 1;
    SpriteRenderer& flag = Patch(Color::White(), {4, 4.5f, 0});
    flag.Sprite = Sprite::FromPixels("test-flag", 1, 2, std::array{kRed, kGreen});
    flag.Size = {10, 0.8f};
    EXPECT_EQ(camera.WorldToScreen({4, 4.5f, 0}), Vec3(150, 75, 10));
    EXPECT_EQ(camera.ScreenToWorld(Vec3(150, 75, 10)), Vec3(4, 4.5f, 0));

    const Snapshot window = offscreen.CaptureWindow(600, 200);
    EXPECT_THAT(window.At(400, 15), Looks(kGreen));
    EXPECT_THAT(window.At(400, 85), Looks(kRed));
    EXPECT_THAT(window.At(400, 95), Looks(Color::Black()));
    EXPECT_THAT(window.At(505, 85), Looks(Color::Black()));
}

TEST_F(PaintingTest, ArtIsWaitedForAndMadeAgainAtAnotherScale) {
    Patch(Color::White()).Sprite = Sprite("app-icon");
    const Color large = offscreen.Capture(0.5f).At(50, 25);
    EXPECT_GT(large.r, 0.3f);

    const Snapshot afterResizing = offscreen.Capture(0.25f);
    EXPECT_EQ(afterResizing.pixels, Offscreen().Capture(0.25f).pixels);
}

TEST_F(PaintingTest, LettersLookTheSameAfterTheirTextureHasOverflowed) {
    auto& label = Spawn<TextRenderer>();
    label.Text = "Sweet";
    label.Style.outline = 3;
    const Snapshot first = offscreen.Capture();
    EXPECT_GT(std::ranges::count(first.pixels, 0xffffffff), 100);

    for (int size = 200; size < 220; ++size) {
        label.Style.size = static_cast<float>(size);
        offscreen.Capture();
    }
    label.Style.size = TextStyle().size;
    const Snapshot again = offscreen.Capture();
    for (int x = 0; x < first.width; ++x) {
        EXPECT_THAT(again.At(x, 50), Looks(first.At(x, 50)));
    }
}

TEST_F(PaintingTest, LettersThatStayOnTheScreenKeepTheirLookWhileOthersFillTheirTexture) {
    auto& kept = Spawn<TextRenderer>();
    kept.Text = "Sweet";
    kept.Object().SetPosition({0, 0.25f, 0});
    auto& changing = Spawn<TextRenderer>();
    changing.Object().SetPosition({0, -0.35f, 0});
    const auto keptRow = [&] {
        const Snapshot shot = offscreen.Capture();
        return std::vector(shot.pixels.begin() + 20 * shot.width, shot.pixels.begin() + 30 * shot.width);
    };
    const std::vector<std::uint32_t> first = keptRow();
    EXPECT_GT(std::ranges::count(first, 0xffffffff), 20);

    // Letters of several times the texture's least area, none of them near the others.
    for (int size = 20; size < 60; ++size) {
        changing.Text = fmt::format("Jelly {}", size);
        changing.Style.size = static_cast<float>(size);
        EXPECT_EQ(keptRow(), first) << "at " << size;
    }
}

TEST_F(PaintingTest, ManyLettersAtOnceLookAsTheyDoWhenTheyComeOneWordAtATime) {
    // 112 letters, 56 at each of two sizes: as many as four threads draw.
    const std::array<std::string, 4> lines{"Sweet jelly fox quips", "0123456789 & BAKED", "WHIMSY CAKE vivid JOY!",
                                           "Rugby ZEN? GLOP, FRUIT TQ"};
    std::vector<TextRenderer*> labels;
    for (const float size : {12.0f, 13.0f}) {
        for (std::size_t line = 0; line < lines.size(); ++line) {
            auto& label = Spawn<TextRenderer>();
            label.Style.size = size;
            label.Object().SetPosition({0, 0.3f - 0.2f * static_cast<float>(line), size > 12 ? 1.0f : 0.0f});
            labels.push_back(&label);
        }
    }
    for (std::size_t index = 0; index < labels.size(); ++index) {
        std::istringstream words(lines[index % lines.size()]);
        for (std::string word; words >> word;) {
            labels[index]->Text += (labels[index]->Text.empty() ? "" : " ") + word;
            offscreen.Capture();
        }
    }
    const Snapshot byWords = offscreen.Capture();
    EXPECT_EQ(Offscreen().Capture().pixels, byWords.pixels);
}

TEST_F(PaintingTest, PaintingOverTheLastFrameWhatChangedLooksAsPaintingAnew) {
    Screen::SetBackdrop({.color = Color::Hex(0x203040), .picture = Sprite("app-icon")});
    SpriteRenderer& back = Patch(kRed, {-0.5f, 0, 1});
    // Its upper and lower edges lie on the middles of rows of the smaller window, where a texture, whose rows run the
    // other way, would take one row more or less.
    back.Size = {1.2f, 0.61f};
    SpriteRenderer& piece = Patch(kBlue.WithAlpha(0.6f));
    piece.Sprite = Sprite("piece-red");
    SpriteRenderer& glow = Patch(kGreen, {0.4f, 0.1f, -1});
    glow.Blend = Blend::Additive;
    auto& label = Spawn<TextRenderer>();
    label.Text = "Sweet";
    label.Object().SetPosition({0.3f, -0.2f, -2});

    std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"a piece moves", [&] { piece.Object().SetPosition({0.1f, 0.05f, 0}); }},
        {"a glow fades", [&] { glow.Color = kGreen.WithAlpha(0.3f); }},
        {"the label changes", [&] { label.Text = "Sweeter"; }},
        {"the piece goes behind", [&] { piece.Object().SetPosition({0.1f, 0.05f, 2}); }},
        {"the glow goes", [&] { glow.SetEnabled(false); }},
        {"it comes back, grown",
         [&] {
             glow.SetEnabled(true);
             glow.Size = {0.9f, 0.9f};
         }},
        {"nothing", [] {}},
    };
    // Enough frames in which only the piece moves for what lies under it to be cached, and then one in which that
    // changes.
    for (int step = 1; step <= 10; ++step) {
        changes.emplace_back("the piece slides", [&piece, step] {
            piece.Object().SetPosition({0.1f + 0.02f * static_cast<float>(step), 0.05f, 0});
        });
    }
    changes.emplace_back("what lies under it changes", [&] { back.Color = kBlue; });
    changes.emplace_back("the piece slides on", [&] { piece.Object().SetPosition({0.4f, 0, 0}); });
    ExpectChangesLookAsPaintingAnew(changes);
}

TEST_F(PaintingTest, PaintingAroundTheHolesOfTheCacheLooksAsPaintingAnew) {
    SpriteRenderer& back = Patch(kRed, {0, 0, 2});
    back.Size = {2, 1};
    // Of a sprite of its own, so that it is a run of its own.
    SpriteRenderer& spark = Patch(kGreen, {-0.6f, 0.2f, 1});
    spark.Sprite = Sprite::FromPixels("test-spark", 1, 1, std::array{Color::White()});
    spark.Size = {0.1f, 0.1f};
    SpriteRenderer& board = Patch(kBlue.WithAlpha(0.7f), {-0.2f, 0, 0.5f});
    board.Sprite = Sprite("piece-red");
    board.Size = {0.8f, 0.8f};
    SpriteRenderer& shade = Patch(Color::White().WithAlpha(0.1f), {0, 0, -1});
    shade.Size = {2, 1};

    // The spark moves under the board and the shade fades over everything, for long enough that all below the shade
    // is cached, with holes where the spark moves; then the spark goes under the board, and away.
    std::vector<std::pair<const char*, std::function<void()>>> changes;
    for (int step = 1; step <= 14; ++step) {
        changes.emplace_back("the spark moves and the shade fades", [&, step] {
            spark.Object().SetPosition({-0.6f + 0.01f * static_cast<float>(step % 3), 0.2f, 1});
            shade.Color = Color::White().WithAlpha(0.1f + 0.02f * static_cast<float>(step));
        });
    }
    changes.emplace_back("the spark goes under the board", [&] { spark.Object().SetPosition({-0.3f, 0, 1}); });
    changes.emplace_back("the spark goes", [&] { spark.SetEnabled(false); });
    changes.emplace_back("the shade fades on", [&] { shade.Color = Color::White().WithAlpha(0.5f); });
    ExpectChangesLookAsPaintingAnew(changes);
}

// A cache that grows by a run that stops, and one that shrinks once a board that it held begins to change, is painted
// anew only where it differs from the one before: the rest of it is kept.
TEST_F(PaintingTest, FillingTheCacheAgainWhereItChangedLooksAsPaintingAnew) {
    Patch(kRed, {0, 0, 3}).Size = {2, 1};
    SpriteRenderer& board = Patch(kBlue.WithAlpha(0.7f), {-0.2f, 0, 2});
    board.Sprite = Sprite("piece-red");
    board.Size = {0.8f, 0.8f};
    SpriteRenderer& square = Patch(kGreen, {0.5f, 0.2f, 1});
    square.Sprite = Sprite::FromPixels("test-square", 1, 1, std::array{Color::White()});
    square.Size = {0.1f, 0.1f};
    SpriteRenderer& spark = Patch(Color::White(), {0.8f, -0.3f, 0});
    spark.Size = {0.05f, 0.05f};

    std::vector<std::pair<const char*, std::function<void()>>> changes;
    const auto blink = [&](int step) {
        spark.Color = Color::White().WithAlpha(0.4f + 0.2f * static_cast<float>(step % 2));
    };
    for (int step = 1; step <= 24; ++step) {
        changes.emplace_back("the square moves, and stops", [&, step, blink] {
            square.Object().SetPosition({0.5f + 0.01f * static_cast<float>(std::min(step, 9)), 0.2f, 1});
            blink(step);
        });
    }
    for (int step = 25; step <= 30; ++step) {
        changes.emplace_back("the board fades", [&, step, blink] {
            board.Color = kBlue.WithAlpha(0.7f - 0.05f * static_cast<float>(step - 24));
            blink(step);
        });
    }
    ExpectChangesLookAsPaintingAnew(changes);
}

TEST_F(PaintingTest, LeavingAloneWhatStaysOpaqueOverWhatChangesLooksAsPaintingAnew) {
    Patch(kBlue, {0, 0, 3}).Size = {2, 1};
    SpriteRenderer& rays = Patch(Color::White(), {0, 0, 2});
    rays.Sprite = Sprite::FromPixels("test-rays", 2, 2,
                                     std::array{kRed, kRed.WithAlpha(0.3f), Color::White().WithAlpha(0), kGreen});
    rays.Size = {1.6f, 1.6f};
    // An opaque panel, and a card on it whose middle is opaque.
    constexpr int kPanelTexels = 32;
    SpriteRenderer& panel = Patch(Color::White(), {0.1f, 0, 1});
    panel.Sprite = Sprite::FromPixels("test-panel", kPanelTexels, kPanelTexels,
                                      std::vector<Color>(kPanelTexels * kPanelTexels, kGreen));
    panel.Size = {0.9f, 0.7f};
    SpriteRenderer& card = Patch(Color::White(), {0.1f, 0, 0.5f});
    card.Sprite = Sprite("piece-red");
    SpriteRenderer& button = Patch(kBlue, {0.3f, -0.2f, 0});
    button.Size = {0.1f, 0.1f};

    // The rays turn under the panel and the button pulses on it, for long enough that a cover is made of the panel
    // and the card; then the panel moves, and all goes on.
    std::vector<std::pair<const char*, std::function<void()>>> changes;
    const auto turn = [&](int step) {
        rays.Object().SetLocalEulerAngles({0, 0, 3.0f * static_cast<float>(step)});
        button.Size = Vec2(0.1f + 0.01f * static_cast<float>(step % 3));
    };
    for (int step = 1; step <= 14; ++step) {
        changes.emplace_back("the rays turn and the button pulses", [turn, step] { turn(step); });
    }
    changes.emplace_back("the panel moves", [&] { panel.Object().SetPosition({0.15f, 0, 1}); });
    for (int step = 15; step <= 18; ++step) {
        changes.emplace_back("the rays turn on", [turn, step] { turn(step); });
    }
    ExpectChangesLookAsPaintingAnew(changes);
}

// Rays turn under a panel on the left and under another on the right, which is the cover, and a spark moves on the left
// panel, under that cover. Then the right rays go, and their panel: the cover is made anew of the left panel, over
// which the spark now lies. A back buffer from before the spark moved must have it painted again where the new
// cover is opaque, though its move was told as one under the old cover.
TEST_F(PaintingTest, WhatChangedUnderAnOlderCoverIsPaintedAgainOnceANewCoverLiesUnderIt) {
    Patch(kBlue, {0, 0, 4}).Size = {2, 1};
    const auto rays = [&](Vec3 position, float size) -> SpriteRenderer& {
        SpriteRenderer& turning = Patch(Color::White(), position);
        turning.Sprite = Sprite::FromPixels(
            "test-rays", 2, 2, std::array{kRed, kRed.WithAlpha(0.3f), Color::White().WithAlpha(0), kGreen});
        turning.Size = Vec2(size);
        return turning;
    };
    const auto panel = [&](Vec3 position) -> SpriteRenderer& {
        constexpr int kPanelTexels = 32;
        SpriteRenderer& opaque = Patch(Color::White(), position);
        opaque.Sprite = Sprite::FromPixels("test-panel", kPanelTexels, kPanelTexels,
                                           std::vector<Color>(kPanelTexels * kPanelTexels, kGreen));
        opaque.Size = {0.7f, 0.7f};
        return opaque;
    };
    SpriteRenderer& leftRays = rays({-0.5f, 0, 3}, 1.2f);
    panel({-0.5f, 0, 2});
    SpriteRenderer& spark = Patch(kRed, {-0.6f, 0.1f, 1.5f});
    spark.Sprite = Sprite::FromPixels("test-spark", 1, 1, std::array{Color::White()});
    spark.Size = {0.05f, 0.05f};
    SpriteRenderer& rightRays = rays({0.5f, 0, 1}, 0.8f);
    SpriteRenderer& rightPanel = panel({0.5f, 0, 0.5f});

    std::vector<std::pair<const char*, std::function<void()>>> changes;
    const auto turn = [&](int step) {
        leftRays.Object().SetLocalEulerAngles({0, 0, 3.0f * static_cast<float>(step)});
        rightRays.Object().SetLocalEulerAngles({0, 0, -3.0f * static_cast<float>(step)});
    };
    changes.emplace_back("all is as it was, and the rays turn", [&] {
        turn(1);
        spark.Object().SetPosition({-0.6f, 0.1f, 1.5f});
        rightRays.SetEnabled(true);
        rightPanel.SetEnabled(true);
    });
    for (int step = 2; step <= 12; ++step) {
        changes.emplace_back("the rays turn", [turn, step] { turn(step); });
    }
    changes.emplace_back("the spark moves", [&] {
        turn(13);
        spark.Object().SetPosition({-0.4f, -0.1f, 1.5f});
    });
    changes.emplace_back("the right rays go, and their panel", [&] {
        turn(14);
        rightRays.SetEnabled(false);
        rightPanel.SetEnabled(false);
    });
    for (int step = 15; step <= 17; ++step) {
        changes.emplace_back("the left rays turn on", [turn, step] { turn(step); });
    }
    ExpectChangesLookAsPaintingAnew(changes);
}

// Rays turn and sparks wander under an opaque panel, on which a button pulses, and the rest stays long enough for the
// start of the list to be cached and the panel to make a cover; then, at random, what lies under the cache changes, a
// spark stops or sets off, the panel moves, a frame is the same as the last, and the window is resized, and back.
TEST_F(PaintingTest, RandomAnimationsUnderAnOpaquePanelLookAsPaintingAnewOverBackBuffersOfAnyAge) {
    Screen::SetBackdrop({.color = Color::Hex(0x203040), .picture = Sprite("app-icon")});
    SpriteRenderer& ground = Patch(kBlue, {0, 0, 4});
    ground.Size = {2, 1};
    SpriteRenderer& board = Patch(Color::White(), {-0.4f, 0, 3.5f});
    board.Sprite = Sprite("piece-red");
    board.Size = {0.8f, 0.8f};
    SpriteRenderer& rays = Patch(Color::White(), {0.1f, 0, 3});
    rays.Sprite = Sprite::FromPixels("test-rays", 2, 2,
                                     std::array{kRed, kRed.WithAlpha(0.3f), Color::White().WithAlpha(0), kGreen});
    rays.Size = {1.6f, 1.6f};
    constexpr int kSparks = 3;
    std::vector<SpriteRenderer*> sparks;
    std::vector<bool> moving(kSparks, true);
    // The last of them wanders over the panel.
    for (int index = 0; index < kSparks; ++index) {
        const float z = index + 1 < kSparks ? 2.0f : 0.5f;
        SpriteRenderer& spark = Patch(kGreen.WithAlpha(0.8f), {-0.8f + 0.3f * static_cast<float>(index), 0.3f, z});
        spark.Sprite = Sprite::FromPixels("test-spark", 1, 1, std::array{Color::White()});
        spark.Size = {0.06f, 0.06f};
        sparks.push_back(&spark);
    }
    constexpr int kPanelTexels = 32;
    SpriteRenderer& panel = Patch(Color::White(), {0.1f, 0, 1});
    panel.Sprite = Sprite::FromPixels("test-panel", kPanelTexels, kPanelTexels,
                                      std::vector<Color>(kPanelTexels * kPanelTexels, kGreen));
    panel.Size = {0.9f, 0.7f};
    SpriteRenderer& button = Patch(kRed, {0.3f, -0.2f, 0});
    button.Size = {0.1f, 0.1f};
    // Over all, now and then darker.
    SpriteRenderer& shade = Patch(Color::Black().WithAlpha(0.1f), {0, 0, -1});
    shade.Size = {2, 1};

    constexpr int kFrames = 90;
    constexpr int kResized = 45;
    constexpr int kBack = 70;
    const Pixels large{401, 201};
    const Pixels small{300, 100};
    Offscreen whole(large);
    for (const SwapChain::Kind& kind : kChains) {
        SCOPED_TRACE(NameOf(kind));
        std::mt19937 random(7);
        const auto chance = [&random](float odds) { return std::uniform_real_distribution<float>()(random) < odds; };
        const auto step = [&random](float most) { return std::uniform_real_distribution<float>(-most, most)(random); };
        SwapChain chain(large, kind);
        float angle = 0;
        for (int frame = 0; frame < kFrames; ++frame) {
            SCOPED_TRACE(frame);
            if (!chance(0.1f)) {
                angle += chance(0.5f) ? 5.0f : 1.0f;
                rays.Object().SetLocalEulerAngles({0, 0, angle});
                if (chance(0.4f)) {
                    button.Size = Vec2(0.1f + step(0.02f));
                }
                for (int index = 0; index < kSparks; ++index) {
                    moving[index] = moving[index] != chance(0.06f);
                    if (moving[index]) {
                        SceneObject& spark = sparks[index]->Object();
                        spark.SetPosition(glm::clamp(spark.Position() + Vec3(step(0.02f), step(0.02f), 0),
                                                     Vec3(-0.95f, -0.45f, -1), Vec3(0.95f, 0.45f, 2)));
                    }
                }
                if (chance(0.04f)) {
                    ground.Color = Color{0, step(0.2f) + 0.2f, 1};
                }
                if (chance(0.03f)) {
                    shade.Color = Color::Black().WithAlpha(0.1f + std::abs(step(0.2f)));
                }
                if (chance(0.04f)) {
                    panel.Object().SetPosition({0.1f + step(0.05f), step(0.05f), 1});
                }
            }
            const Pixels window = frame >= kResized && frame < kBack ? small : large;
            ExpectSame(chain.Paint(window), whole.CaptureWindow(window.x, window.y));
            if (HasFailure()) {
                break;
            }
        }
    }
}

// What is known of a texture's opaque texels is of its pixels as they were read: once they are written, or another
// texture takes its place, they are read again.
TEST_F(PaintingTest, OpaqueTexelsAreReadAgainOnceATextureChanges) {
    OpaqueTexture texture({8, 8});
    EXPECT_TRUE(texture.AllOpaque({0, 0}, {8, 8}));
    texture.Write(Bitmap({4, 4}), {4, 4});
    EXPECT_FALSE(texture.AllOpaque({0, 0}, {8, 8})) << "a corner is clear now";
    EXPECT_TRUE(texture.AllOpaque({0, 0}, {4, 8}));
    texture.MakeAnew(Bitmap({8, 8}));
    EXPECT_FALSE(texture.AllOpaque({0, 0}, {4, 4})) << "another texture, all clear";
    texture.Drop();
    EXPECT_FALSE(texture.AllOpaque({0, 0}, {4, 4})) << "none";
}

// A quad is two triangles, and no tile on their seam lies wholly in either; yet all of it hides what turns under it.
TEST_F(PaintingTest, AnOpaquePanelHidesWhatTurnsUnderItUpToItsEdgesAndAClearOneNothing) {
    const Pixels window{400, 200};
    SpriteRenderer& rays = Patch(kRed, {0, 0, 2});
    rays.Size = {1.8f, 1.8f};
    // A texel for each pixel of the panel, which lies in the middle of the window.
    const Pixels texels{260, 140};
    SpriteRenderer& panel = Patch(Color::White(), {0, 0, 1});
    panel.Sprite = Sprite::FromPixels("test-big-panel", texels.x, texels.y,
                                      std::vector<Color>(static_cast<std::size_t>(texels.x) * texels.y, kGreen));
    panel.Size = Vec2(texels) / 200.0f;
    const Rect inside{Vec2(window - texels) / 2.0f + 3.0f, Vec2(window + texels) / 2.0f - 3.0f};
    for (const float alpha : {1.0f, 0.9f}) {
        SCOPED_TRACE(alpha);
        panel.Color = Color::White().WithAlpha(alpha);
        SwapChain painter(window, {});
        for (int step = 0; step < 14; ++step) {
            rays.Object().SetLocalEulerAngles({0, 0, 3.0f * static_cast<float>(step)});
            painter.Paint(window);
        }
        ASSERT_TRUE(painter.HiddenByCover());
        int hidden = 0;
        int wrong = 0;
        for (int y = 0; y < window.y; y += Damage::kTileSide) {
            for (int x = 0; x < window.x; x += Damage::kTileSide) {
                const Damage tile = OneTile(window, Pixels(x, y) / Damage::kTileSide);
                const bool isHidden = !painter.HiddenByCover()->Overlap(tile).IsEmpty();
                const Rect area{Vec2(x, y), Vec2(x, y) + float(Damage::kTileSide)};
                const bool isInside = area.min.x >= inside.min.x && area.min.y >= inside.min.y &&
                                      area.max.x <= inside.max.x && area.max.y <= inside.max.y;
                const bool meetsPanel = area.max.x > inside.min.x - 3 && area.max.y > inside.min.y - 3 &&
                                        area.min.x < inside.max.x + 3 && area.min.y < inside.max.y + 3;
                hidden += isHidden ? 1 : 0;
                wrong += (isHidden && !meetsPanel) || (alpha == 1 && isInside && !isHidden) || (alpha < 1 && isHidden)
                             ? 1
                             : 0;
            }
        }
        EXPECT_EQ(wrong, 0) << hidden << " tiles hidden";
        EXPECT_EQ(hidden > 0, alpha == 1);
    }
}

// A panel with a frame of its own bounds, whose edges lie on the middles of pixels, and plain pieces beside it that
// fill the rest of the tiles on its edges. A pixel on an edge that two triangles share is painted by one of them, but
// one on the same outer edge of two triangles is painted by neither when the edge is one that the rule leaves out.
TEST_F(PaintingTest, AnOuterEdgeOfTwoPiecesOnTheMiddlesOfPixelsDoesNotHideWhatTurnsUnderIt) {
    SpriteRenderer& rays = Patch(Color::White(), {0, 0, 2});
    rays.Sprite = Sprite::FromPixels("test-rays", 2, 2,
                                     std::array{kRed, kRed.WithAlpha(0.3f), Color::White().WithAlpha(0), kGreen});
    rays.Size = {1.6f, 1.6f};
    auto& pieces = Spawn<MeshRenderer>();
    pieces.Object().SetPosition({0, 0, 1});
    // On the screen, the panel reaches from (37.5, 37.5) to (162.5, 87.5).
    const std::array<Rect, 5> areas{{{{-0.625f, -0.375f}, {0.625f, 0.125f}},
                                     {{-0.625f, -0.375f}, {0.625f, 0.125f}},
                                     {{0.63f, -0.5f}, {1, 0.5f}},
                                     {{-1, -0.5f}, {-0.63f, 0.5f}},
                                     {{-0.63f, 0.13f}, {0.63f, 0.5f}}}};
    for (const Rect& area : areas) {
        Mesh piece;
        for (const Vertex& corner : DrawList::CornersOf(area, kBlue)) {
            piece.vertices.push_back(corner);
        }
        piece.triangles = {0, 1, 2, 0, 2, 3};
        pieces.Mesh.Append(piece);
    }
    std::vector<std::pair<const char*, std::function<void()>>> changes;
    for (int step = 1; step <= 16; ++step) {
        changes.emplace_back("the rays turn",
                             [&, step] { rays.Object().SetLocalEulerAngles({0, 0, 3.0f * static_cast<float>(step)}); });
    }
    ExpectChangesLookAsPaintingAnew(changes);
}

// A plain opaque paper in a masked window, with a tile that turns over it and out past its edges under a shade, over
// a picture that stays the same and is cached. Where the paper holds what changed, that is painted from the paper up,
// with neither the cache nor what lies under the paper; the rest as before. Then the paper itself changes, and moves
// to edges on the middles of pixels, which it may or may not paint.
TEST_F(PaintingTest, WhatChangesOnAPlainOpaquePaperIsPaintedFromItUpAndLooksAsPaintingAnew) {
    Patch(kRed, {0, 0, 3}).Size = {2, 1};
    SpriteRenderer& under = Patch(kGreen, {0.1f, 0, 2.5f});
    under.Sprite = Sprite("piece-red");
    auto& window = Spawn<SpriteMask>();
    window.Area = {{-0.6f, -0.31f}, {0.52f, 0.33f}};
    auto& paper = Spawn<MeshRenderer>();
    paper.Object().SetPosition({0, 0, 2});
    paper.Masking = Masking::InsideMasks;
    paper.Color = Color::Hex(0xfffaf0);
    const auto lay = [&paper](const Rect& area) {
        const std::array<Vertex, 4> corners = DrawList::CornersOf(area);
        paper.Mesh.vertices.assign(corners.begin(), corners.end());
    };
    lay(window.Area);
    paper.Mesh.triangles = {0, 1, 2, 0, 2, 3};
    SpriteRenderer& tile = Patch(Color::White(), {0.45f, 0.1f, 1});
    tile.Sprite = Sprite("piece-red");
    tile.Size = {0.3f, 0.3f};
    SpriteRenderer& shade = Patch(Color::Hex(0x5a2a10).WithAlpha(0.4f), {0, 0.25f, 0});
    shade.Size = {2, 0.2f};

    std::vector<std::pair<const char*, std::function<void()>>> changes;
    for (int step = 1; step <= 14; ++step) {
        changes.emplace_back("the tile turns and moves", [&, step] {
            tile.Object().SetLocalEulerAngles({0, 0, 7.0f * static_cast<float>(step)});
            tile.Object().SetPosition(
                {0.45f - 0.02f * static_cast<float>(step), 0.1f + 0.01f * static_cast<float>(step), 1});
        });
    }
    changes.emplace_back("the paper darkens", [&] { paper.Color = Color::Hex(0xe9cfa6); });
    changes.emplace_back("the paper's edges go to the middles of pixels", [&] {
        // At 100 pixels a unit on the screen, and its window's scale.
        lay({{-0.555f, -0.245f}, {0.445f, 0.255f}});
    });
    changes.emplace_back("the tile turns on", [&] { tile.Object().SetLocalEulerAngles({0, 0, 45}); });
    int held = 0;
    int overTheLast = 0;
    ExpectChangesLookAsPaintingAnew(changes, [&](const SwapChain& chain) {
        if (chain.Ages().back() == 1) {
            ++overTheLast;
            held += chain.HeldByQuads().empty() ? 0 : 1;
        }
    });
    // In both windows, over the buffer that holds the last frame: each change but the first, which paints the whole
    // window.
    EXPECT_GE(held, overTheLast - 2);
    EXPECT_GE(overTheLast, 2 * (static_cast<int>(changes.size()) - 1));
}

// A sprite with a hull is drawn by the triangles that hold what it shows, and not by its quad: the rays, the lucky
// wheel's disc, its rim, which is a ring, and the slot machine's reel divider, a thin bar in a wider box. The same
// pixels must come out, large and small.
TEST_F(PaintingTest, ASpriteDrawnByItsHullLooksAsItsWholeQuad) {
    Patch(kBlue, {0, 0, 1}).Size = {2, 1};
    auto& byHull = Spawn<SpriteRenderer>();
    auto& quad = Spawn<MeshRenderer>();
    quad.Mesh.triangles = {0, 1, 2, 0, 2, 3};
    struct Case {
        float side;
        float angle;
        float scale;
    };
    // Larger than it ever shows, as large as it shows in a window, and so small that the halved copies of its picture
    // are sampled, whose soft edges reach further.
    constexpr std::array kCases{Case{1.3f, 0, 4}, Case{1.3f, 17, 2}, Case{0.6f, 17, 2}, Case{0.3f, 40, 2}};
    for (const char* name : {"sun-rays", "wheel-disc", "wheel-rim", "slot-reel-divider"}) {
        SCOPED_TRACE(name);
        byHull.Sprite = Sprite(name);
        ASSERT_FALSE(byHull.Sprite.Record()->hull.empty());
        byHull.Color = Color::Hex(0xffd24a);
        quad.Sprite = byHull.Sprite;
        quad.Color = byHull.Color;
        for (const Case& drawn : kCases) {
            SCOPED_TRACE(drawn.side);
            SCOPED_TRACE(drawn.angle);
            byHull.Size = Vec2(drawn.side);
            const std::array<Vertex, 4> corners = DrawList::CornersOf(byHull.LocalBounds());
            quad.Mesh.vertices.assign(corners.begin(), corners.end());
            for (Renderer* renderer : std::initializer_list<Renderer*>{&byHull, &quad}) {
                renderer->Object().SetLocalEulerAngles({0, 0, drawn.angle});
            }
            byHull.SetEnabled(true);
            quad.SetEnabled(false);
            const Snapshot hullShot = offscreen.Capture(drawn.scale);
            byHull.SetEnabled(false);
            quad.SetEnabled(true);
            const Snapshot quadShot = offscreen.Capture(drawn.scale);
            int differ = 0;
            for (int y = 0; y < quadShot.height; ++y) {
                for (int x = 0; x < quadShot.width; ++x) {
                    const Color a = hullShot.At(x, y);
                    const Color b = quadShot.At(x, y);
                    differ += glm::distance(Vec4(a.r, a.g, a.b, a.a), Vec4(b.r, b.g, b.b, b.a)) > 2.5f / 255 ? 1 : 0;
                }
            }
            EXPECT_EQ(differ, 0);
        }
    }
}

TEST_F(PaintingTest, OneBrokenRendererSparesTheRestAndOnlyChangesMakeAListDiffer) {
    Spawn<MeshRenderer>().Mesh.triangles = {0, 1, 2};
    SpriteRenderer& patch = Patch(kRed);
    DrawList before;
    DrawList after;
    BuildFrame(before);
    BuildFrame(after);
    EXPECT_EQ(TakeErrors("MeshRenderer"), 2);
    EXPECT_EQ(after.DrawCalls(), 1);
    EXPECT_TRUE(before == after);

    patch.Color = kGreen;
    BuildFrame(after);
    TakeErrors("MeshRenderer");
    EXPECT_FALSE(before == after);
}

} // namespace
} // namespace palq
