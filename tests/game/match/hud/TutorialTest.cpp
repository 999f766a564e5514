#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/settings/TutorialSetting.hpp"
#include "game/match/tutorial/TutorialViewModel.hpp"
#include "messaging/Events.hpp"
#include "support/HudTest.hpp"

namespace palq {
namespace {

class Tutorial : public HudTest {
protected:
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

    static void Write(const std::vector<TutorialInfoData>& pages) {
        const auto& settings = PerRun<SettingsAssets>();
        settings.Game->UseTutorial = true;
        settings.Development->Value().PreviewDevelopmentOption.HideTutorial = false;
        settings.Tutorial->Datas = {{settings.Game->DataSetName, pages}};
    }
    void Begin(const std::vector<TutorialInfoData>& pages, std::string_view statements = {}) {
        Write(pages);
        OpenLevel(statements, kLevel);
        Wait(0.3f);
    }
    void WaitForPage(std::string_view text) {
        app.WaitUntil(text, [text] { return Shows(text); }, 5);
        Wait(0.3f);
    }
    static void ExpectNoTutorial() {
        EXPECT_FALSE(Guide().IsPlayingTutorial);
        EXPECT_FALSE(Guide().Root->IsActive());
        EXPECT_TRUE(MatchModel::SwitchingApply->IsEmpty());
        EXPECT_TRUE(MatchDriver::CanTouch({0, 8}));
    }
};

TEST_F(Tutorial, ASwapPageTakesOnlyItsOwnSwap) {
    Begin({SwapPage(), Page("Well done")});
    EXPECT_FALSE(TakesTaps("TutorialNext"));
    EXPECT_FALSE(TakesTaps("C_Item1"));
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
    Guide().NextCommand->Raise();
    WaitForPage("Two");
    EXPECT_TRUE(Shows("Got it!"));
    EXPECT_FALSE(TakesTaps("TutorialSkip"));
    app.Tap("TutorialNext");
    Wait(0.3f);

    Begin({SwapPage(), Page("Two")});
    app.Tap("TutorialSkip");
    ExpectNoTutorial();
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

    Tap({1, 0});
    EXPECT_EQ(Player().MyPowerItemCounts.at(0), 2);
    Tap({0, 0});
    Wait(0.3f);
    EXPECT_FALSE(MatchDriver::CanTouch({4, 4}));
    WaitForPage("Well done");
    EXPECT_EQ(TypeAt({0, 0}), ItemType::None);
}

TEST_F(Tutorial, EndsWhenItsSwapClearsTheLevel) {
    Begin({SwapPage(), Page("Never")}, "goals Red 3");
    Drag({5, 0}, {4, 0});
    WaitForState(MatchState::BonusTime);
    app.Step(2);
    EXPECT_FALSE(Guide().IsPlayingTutorial);
}

TEST_F(Tutorial, LeavesNothingForTheNextLevel) {
    TutorialInfoData seeded = SwapPage();
    seeded.List_Seed = {ColorType::GREEN, ColorType::GREEN};
    for (const bool whileTurningThePage : {false, true}) {
        Begin({seeded, Page("Two")});
        EXPECT_TRUE(*Board::isTutorialSeed);
        if (whileTurningThePage) {
            Guide().EndTutorialPage();
        }
        Match().EndGame();
        EXPECT_FALSE(*Board::isTutorialSeed);
        Wait(0.1f);
        OpenLevel();
        Wait(0.5f);
        ExpectNoTutorial();
    }
}

TEST_F(Tutorial, APageThatPointsAtAnEmptyCellCanBeSkipped) {
    Begin({Page("Impossible", {{0, 0}, {1, 0}})}, "board at 0,0\n_");
    app.Tap("TutorialSkip");
    ExpectNoTutorial();
}

TEST_F(Tutorial, IsKnownBeforeTheFirstMatchOfARun) {
    Write({Page("One")});
    const std::string& dataSet = PerRun<SettingsAssets>().Game->DataSetName;
    EXPECT_TRUE(Guide().HasTutorial(dataSet, kLevel));
    EXPECT_FALSE(Guide().HasTutorial(dataSet, kLevel + 1));
    EXPECT_FALSE(Guide().HasTutorial("Another", kLevel));
}

} // namespace
} // namespace palq
