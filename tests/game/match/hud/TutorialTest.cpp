/*
 * Writes tutorial pages into the settings, opens a level that has them and plays through it as a
 * player would. A page with touched cells waits for play on those cells, one without them waits
 * for its button, and both limit what else takes taps. The tests then leave by each way out, by
 * finishing, skipping, clearing the level or ending the match, and check that no limit remains.
 * One test compares screenshots to check the shape of the spotlight.
 */
#include "engine/render/Bitmap.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Image.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/settings/TutorialSetting.hpp"
#include "game/match/tutorial/TutorialView.hpp"
#include "game/match/tutorial/TutorialViewModel.hpp"
#include "messaging/Events.hpp"
#include "support/HudTest.hpp"

namespace palq {
namespace {

class Tutorial : public HudTest {
protected:
    // The pages and the opened level must share this number, or no tutorial would be found.
    static constexpr int kLevel = 500;

    static TutorialViewModel& Guide() { return *TutorialViewModel::Instance; }

    static TutorialInfoData Page(std::string text, const std::vector<Cell>& touched = {}) {
        TutorialInfoData page;
        page.m_Level = kLevel;
        page.SetTutorialTextData({{Language::En, std::move(text)}});
        for (const Cell cell : touched) {
            page.List_MaskBoard.push_back({.touch = true, .coordinate = cell, .AdjustMask = {}});
        }
        return page;
    }
    static TutorialInfoData SwapPage() { return Page("Swap", {{5, 0}, {4, 0}}); }

    // Replaces whatever tutorials are set with these pages alone, filed under the data set that
    // the game is using, and makes sure that neither setting keeps them from showing.
    static void Write(const std::vector<TutorialInfoData>& pages) {
        const auto& settings = PerRun<SettingsAssets>();
        settings.Game->UseTutorial = true;
        settings.Development->Value().PreviewDevelopmentOption.HideTutorial = false;
        settings.Tutorial->Datas = {{settings.Game->DataSetName, pages}};
    }
    void Begin(const std::vector<TutorialInfoData>& pages, std::string_view statements = {}) {
        // The pages have to be in the settings before the level opens, since that is when the
        // tutorial begins.
        Write(pages);
        OpenLevel(statements, kLevel);
        Wait(0.3f);
    }
    // Waits for the text and then as long again as Begin does, so that the page is in place before
    // the test acts on it.
    void WaitForPage(std::string_view text) {
        app.WaitUntil(text, [text] { return Shows(text); }, 5);
        Wait(0.3f);
    }
    static void ExpectNoTutorial() {
        EXPECT_FALSE(Guide().IsPlayingTutorial);
        EXPECT_FALSE(Guide().Root->IsActive());
        EXPECT_TRUE(MatchModel::SwitchingApply->IsEmpty());
        // None of the pages here points at this cell, so it takes touches again only if the limit
        // is really gone.
        EXPECT_TRUE(MatchDriver::CanTouch({0, 8}));
    }
};

TEST_F(Tutorial, ASwapPageTakesOnlyItsOwnSwap) {
    Begin({SwapPage(), Page("Well done")});
    EXPECT_FALSE(TakesTaps("TutorialNext"));
    EXPECT_FALSE(TakesTaps("C_Item1"));
    // A swap elsewhere on the board costs no move and leaves the page standing.
    Swap({5, 8}, {4, 8});
    EXPECT_EQ(Moves(), 20);
    EXPECT_TRUE(Shows("Swap"));

    MatchReds();
    WaitForPage("Well done");
    EXPECT_EQ(Moves(), 19);
    app.Tap("TutorialNext");
    Wait(0.3f);
    ExpectNoTutorial();
}

TEST_F(Tutorial, EveryPageButTheLastCanBeSkipped) {
    Begin({Page("One"), Page("Two")});
    EXPECT_TRUE(Shows("Next"));
    EXPECT_TRUE(TakesTaps("TutorialSkip"));
    // The second is a double click's.
    Guide().NextCommand->Raise();
    // If each command turned a page, this one would end the tutorial and the second page would
    // never show.
    Guide().NextCommand->Raise();
    WaitForPage("Two");
    EXPECT_TRUE(Shows("Got it!"));
    EXPECT_FALSE(TakesTaps("TutorialSkip"));
    app.Tap("TutorialNext");
    Wait(0.3f);

    Begin({SwapPage(), Page("Two")});
    app.Tap("TutorialSkip");
    ExpectNoTutorial();
    // The page lifts the pieces it points at out of the shade. After a skip, such a piece must lie
    // at the same depth as a neighbour that was never lifted.
    EXPECT_EQ(At({5, 0}).m_Item->Object().Position().z, At({6, 0}).m_Item->Object().Position().z);
}

TEST_F(Tutorial, LeadsThroughTheUseOfAPowerItem) {
    TutorialInfoData pick = Page("Pick");
    pick.List_NewMaskTarget.emplace_back().touch = true;
    pick.List_NewMaskTarget.back().PinName.Value = "Hammer";
    Begin({pick, Page("Strike", {{0, 0}}), Page("Well done")});
    EXPECT_FALSE(TakesTaps("C_Item2"));
    app.Tap("C_Item1");
    WaitForPage("Strike");

    // A tap beside the cell that the page points at must not spend the hammer.
    Tap({1, 0});
    EXPECT_EQ(Player().MyPowerItemCounts.at(0), 2);
    Tap({0, 0});
    Wait(0.3f);
    // The rest of the board stays closed while the blow runs, between the two pages.
    EXPECT_FALSE(MatchDriver::CanTouch({4, 4}));
    WaitForPage("Well done");
    EXPECT_EQ(TypeAt({0, 0}), ItemType::None);
}

// The shade of a page dims all but what it points at, which is to catch the eye: what loops on the hud under it goes
// on moving, such as the glow of a power item that has just been unlocked.
TEST_F(Tutorial, WhatThePageShowsGoesOnMovingUnderItsShade) {
    TutorialInfoData pick = Page("Pick");
    pick.List_NewMaskTarget.emplace_back().touch = true;
    pick.List_NewMaskTarget.back().PinName.Value = "Hammer";
    Begin({pick, Page("Well done")});
    SceneObject& glow = *Hud().List_CashItemUnLockEffect.at(0);
    glow.SetActive(true);
    // Past the glow's first breath, and a look at what the stage holds.
    Wait(2);
    ASSERT_TRUE(Guide().Root->IsActive());
    const Vec3 before = glow.LocalScale();
    Wait(0.3f);
    EXPECT_NE(glow.LocalScale(), before);
}

/// A pixel of the picture at a point of the screen, in 0 to 255 for each of red, green and blue.
glm::ivec3 PixelAt(const Bitmap& picture, Vec2 point) {
    // The picture's rows run from the top and the point's height from the bottom, so the height is
    // turned round. It must round to at least 1, as 0 would ask for the row after the last.
    const std::uint32_t pixel = picture.At(RoundToInt(point.x), picture.size.y - RoundToInt(point.y));
    // Red is in the high byte: 0xff8000 gives 255, 128 and 0.
    return {pixel >> 16 & 0xff, pixel >> 8 & 0xff, pixel & 0xff};
}

/// How far apart two pixels are, by their worst channel.
int Difference(glm::ivec3 one, glm::ivec3 other) {
    // For example, (10, 20, 30) and (12, 25, 29) are 5 apart, by their green.
    const glm::ivec3 apart = glm::abs(one - other);
    return std::max({apart.x, apart.y, apart.z});
}

TEST_F(Tutorial, TheSpotlightTakesTheShapeOfARoundedCardAndOfARoundButton) {
    const struct {
        const char* pin;
        Vec2 bound;
    } targets[] = {{"Goals", {500, 140}}, {"Hammer", {150, 130}}};
    TutorialInfoData look = Page("Look");
    // The talk box stands in the middle, clear of both.
    look.TalkBoxRelativeYPercentage = 10;
    for (const auto& target : targets) {
        NewTargetInfo& info = look.List_NewMaskTarget.emplace_back();
        info.PinName.Value = target.pin;
        info.bound = target.bound;
    }
    Begin({look, Page("Done")});
    Wait(0.5f);
    const auto shot = [this](const char* name) {
        const std::filesystem::path file = app.Options().dataDir / name;
        app.Shot(file);
        return Bitmap::LoadPng(file).value();
    };
    const Bitmap shaded = shot("shaded.png");
    // What the shade makes of a pixel that it covers.
    const Color shade = Scenes::FindAll<TutorialSpotlight>().at(0)->Rim->Color;
    // Hides the tutorial without ending it, so that the second picture has the same stage without
    // its shade.
    Guide().Visibility->SetValue(false);
    app.Step();
    const Bitmap plain = shot("plain.png");

    const auto shadedOver = [shade](glm::ivec3 pixel) {
        // Ordinary blending by alpha: under black at half strength, a channel of 200 becomes 100.
        return glm::ivec3(glm::round(Vec3(pixel) * (1 - shade.a) + Vec3(shade.r, shade.g, shade.b) * 255.0f * shade.a));
    };
    constexpr int kTolerance = 10;

    const std::vector<Ref<TutorialTargetPin>> pins = Scenes::FindAll<TutorialTargetPin>();
    for (const auto& target : targets) {
        SCOPED_TRACE(target.pin);
        const auto pin =
            std::ranges::find(pins, target.pin, [](const auto& each) { return each->TargetPinName.Value; });
        ASSERT_NE(pin, pins.end());
        const SceneObject& object = (*pin)->Object();
        // The hole is worked out afresh from the pin's place on the screen and the size given to
        // the page, so a spotlight in the wrong place fails too.
        const Rect hole = Rect::Around(Vec2(Camera::Of(object)->WorldToScreen(object.Position())), target.bound);
        // The hole's corners, which the target leaves, are shaded as the screen around it is; its middle is clear.
        for (const Vec2 corner : {hole.min + 2.0f, hole.max - 2.0f}) {
            EXPECT_LE(Difference(PixelAt(shaded, corner), shadedOver(PixelAt(plain, corner))), kTolerance);
        }
        EXPECT_LE(Difference(PixelAt(shaded, hole.Center()), PixelAt(plain, hole.Center())), kTolerance);
    }
}

TEST_F(Tutorial, EndsWhenItsSwapClearsTheLevel) {
    // The page's own swap brings the three reds that the goal asks for, so the level is won before
    // the second page can come up.
    Begin({SwapPage(), Page("Never")}, "goals Red 3");
    Drag({5, 0}, {4, 0});
    WaitForState(MatchState::BonusTime);
    app.Step(2);
    EXPECT_FALSE(Guide().IsPlayingTutorial);
}

TEST_F(Tutorial, LeavesNothingForTheNextLevel) {
    TutorialInfoData seeded = SwapPage();
    seeded.List_Seed = {ColorType::GREEN, ColorType::GREEN};
    // The match is ended once while a page stands and once while the change to the next page is
    // under way, when a page still to come could turn up later.
    for (const bool whileTurningThePage : {false, true}) {
        Begin({seeded, Page("Two")});
        EXPECT_TRUE(*Board::isTutorialSeed);
        if (whileTurningThePage) {
            Guide().EndTutorialPage();
        }
        Match().EndGame();
        // The seed flag is shared by all boards, so it must be cleared as the game ends, without
        // waiting for a frame.
        EXPECT_FALSE(*Board::isTutorialSeed);
        Wait(0.1f);
        OpenLevel();
        // Time enough for a page left over from the ended match to show itself.
        Wait(0.5f);
        ExpectNoTutorial();
    }
}

TEST_F(Tutorial, APageThatPointsAtAnEmptyCellCanBeSkipped) {
    // One of the two cells is empty, so the swap cannot be made and there is no piece in it to
    // lift or put back. Skipping has to work all the same.
    Begin({Page("Impossible", {{0, 0}, {1, 0}})}, "board at 0,0\n_");
    app.Tap("TutorialSkip");
    ExpectNoTutorial();
}

TEST_F(Tutorial, IsKnownBeforeTheFirstMatchOfARun) {
    // No level is opened here: the answer must come from the settings alone, and both the data set
    // and the level have to fit.
    Write({Page("One")});
    const std::string& dataSet = PerRun<SettingsAssets>().Game->DataSetName;
    EXPECT_TRUE(Guide().HasTutorial(dataSet, kLevel));
    EXPECT_FALSE(Guide().HasTutorial(dataSet, kLevel + 1));
    EXPECT_FALSE(Guide().HasTutorial("Another", kLevel));
}

} // namespace
} // namespace palq
