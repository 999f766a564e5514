/*
 * Checks that each tutorial page has a text in each language, then has a bot play the tutorial of
 * each level that has pages. The swaps counted while the pages are read are what the moves used
 * are compared with afterwards.
 */
#include <map>

#include "game/core/settings/SettingsAssets.hpp"
#include "game/core/settings/TutorialSetting.hpp"
#include "game/match/tutorial/TutorialViewModel.hpp"
#include "playtest/match/Bot.hpp"
#include "support/MatchTest.hpp"

namespace palq {
namespace {

using CampaignTutorials = MatchTest;

TEST_F(CampaignTutorials, EveryPageIsTranslatedAndCanBePlayedAsShown) {
    app.WaitUntilLoaded();
    const auto pages = PerRun<SettingsAssets>().Tutorial->FindAll("A");
    ASSERT_FALSE(pages->empty());

    std::map<int, int> swapsByLevel;
    for (const TutorialInfoData& page : *pages) {
        for (int language = 0; language <= ToInt(Language::Es); ++language) {
            EXPECT_NE(page.GetLocalizedText(static_cast<Language>(language)), "")
                << "level " << page.m_Level << ", page " << page.m_Page << ", language " << language;
        }
        // Exactly two touchable cells make a page a swap. Other pages add 0, yet still enter their
        // level in the map, so that it is played too.
        swapsByLevel[page.m_Level] += std::ranges::count(page.List_MaskBoard, true, &BoardInfo::touch) == 2 ? 1 : 0;
    }

    constexpr int kLastPage = 10;
    Bot bot(app);
    for (const auto& [level, swaps] : swapsByLevel) {
        SCOPED_TRACE(fmt::format("level {}", level));
        driver.Open(driver.LoadLevel(level), level);
        const int moves = Moves();
        TutorialViewModel& tutorial = *TutorialViewModel::Instance;
        ASSERT_TRUE(tutorial.StartTutorial("A", level, 0, kLastPage));
        // At most 11 turns, for pages 0 to 10: a tutorial that does not end leaves the loop and
        // fails the check below.
        for (int page = 0; page <= kLastPage && tutorial.IsPlayingTutorial; ++page) {
            Wait(0.5f);
            bot.PlayMove();
            Wait(0.5f);
        }
        EXPECT_FALSE(tutorial.IsPlayingTutorial);
        // The bot skips a page whose swap makes no match, and then has a move too many.
        EXPECT_EQ(Moves(), moves - swaps);
    }
}

} // namespace
} // namespace palq
