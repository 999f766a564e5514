/*
 * Plays levels through to their popups and checks preparation, pause, the offer to continue and
 * the result. Prepare, Win and Lose bring a match to the wanted point; the tests then tap buttons
 * or call a popup's methods directly and look at labels, gold, match state and stored preferences.
 * Several cases change the gold, the ads or the settings between the opening of a popup and the
 * press, because the popup has to keep to what it showed. Others restart the app to see what was
 * already stored.
 */
#include "engine/motion/ParticleSystem.hpp"
#include "engine/render/DrawList.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/match/BuyBoostItemPopup.hpp"
#include "game/screens/match/GameContinuePopup.hpp"
#include "game/screens/match/GamePreparePopup.hpp"
#include "game/screens/match/GameResultPopup.hpp"
#include "game/screens/match/PausePopup.hpp"
#include "services/local/Switchboard.hpp"
#include "support/FlowTest.hpp"
#include "support/HeardClips.hpp"

namespace palq {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;

class MatchPopups : public FlowTest {
protected:
    static GameContinuePopup& Offer() { return *Popups().Popup<GameContinuePopup>(PopupSlot::kContinue); }
};

TEST_F(MatchPopups, ThePreparationShowsAtMostFourGoalsOrTheScore) {
    Prepare(3);
    GamePreparePopup& prepare = *Popups().Popup<GamePreparePopup>(PopupSlot::kPrepare);
    LevelData level;
    for (int kind = 1; kind <= 6; ++kind) {
        // Counts from 5001 to 5006 tell the goals apart in the labels, and no other label is
        // likely to show them.
        level.missionInfo.push_back({.kind = static_cast<MissionKind>(kind), .count = 5000 + kind});
    }
    prepare.MissioninfoSetting(level);
    EXPECT_THAT(Seen("labels"), IsSupersetOf({"5001", "5002", "5003", "5004"}));
    EXPECT_THAT(Seen("labels"), Not(Contains("5005")));

    level.missionType = MissionType::Score;
    // The same popup is filled a second time, so the goals of the first filling must be gone. For
    // a score level, the first count becomes the score to reach.
    prepare.MissioninfoSetting(level);
    EXPECT_THAT(Seen("labels"), Contains("Score 5001"));
    EXPECT_THAT(Seen("labels"), Not(Contains("5002")));
}

TEST_F(MatchPopups, OnlyTheFirstChoiceInAPopupCounts) {
    Prepare(3);
    GamePreparePopup& prepare = *Popups().Popup<GamePreparePopup>(PopupSlot::kPrepare);
    // Both choices come in the same frame, before the popup has had time to close. The second must
    // be ignored: play begins here, although the back button was pressed too.
    prepare.Click_MissionPop();
    prepare.BackButtonClick();
    WaitForMatch(MatchState::Playing);

    Lose();
    Offer().RestartMatch();
    Offer().EndMatch();
    WaitForPopup(PopupSlot::kPrepare);

    Win();
    GameResultPopup& result = *Popups().Popup<GameResultPopup>(PopupSlot::kResult);
    // Were PlayExit obeyed as well, the player would end up on the map and not at the preparation
    // of level 4.
    result.NextLevel();
    result.PlayExit();
    WaitForPopup(PopupSlot::kPrepare);
    EXPECT_EQ(Match().SelectLevel, 4);
    EXPECT_EQ(Player().CurrentLevel, 4);
}

TEST_F(MatchPopups, ABoosterThatCostsTooMuchOpensTheShopAndThenShowsTheNewBalance) {
    Prepare(8);
    // 99 is less than the booster costs, so Buy leads to the shop and neither the gold nor the
    // booster count changes.
    GameModel::Instance->SetGold(99);
    app.Tap("BuyMovePlus");
    app.Tap("Buy");
    WaitForPopup(PopupSlot::kShop);
    EXPECT_EQ(app.Gold(), 99);
    EXPECT_EQ(Player().MyBoostItemCounts.at(0), 0);

    // Stands for a purchase in the shop. Closing the shop uncovers the booster offer, which must
    // read the balance again.
    GameModel::Instance->SetGold(1234);
    Popups().PopView();
    EXPECT_THAT(Seen("labels"), Contains("1234"));
}

TEST_F(MatchPopups, ABoosterOfferStillShowsTheNewBalanceAfterANoticeClosedOverTheShop) {
    Prepare(8);
    GameModel::Instance->SetGold(99);
    app.Tap("BuyMovePlus");
    app.Tap("Buy");
    WaitForPopup(PopupSlot::kShop);
    // The notice lies on the shop, which lies on the booster offer. The first PopView closes the
    // notice and the second the shop, and only then does the offer come to the front with the new
    // balance.
    Popups().Open(PopupSlot::kNotice);
    WaitForPopup(PopupSlot::kNotice);
    Popups().PopView();

    GameModel::Instance->SetGold(1234);
    Popups().PopView();
    EXPECT_EQ(Popups().Popup<BuyBoostItemPopup>(PopupSlot::kBuyBoostItem)->GoldLabel->Text, "1234");
}

TEST_F(MatchPopups, TheGoldOfferOpensTheShopEvenIfAnAdHasBecomeReady) {
    Prepare(21);
    // With 0 the offer is made for gold. Raising the limit to 2 afterwards would allow an ad, but
    // the press must follow the offer the player saw; with no gold, that means the shop.
    Settings().GameContinueByAdsMaxFailCount = 0;
    Lose();
    Settings().GameContinueByAdsMaxFailCount = 2;
    ASSERT_TRUE(AdSystem::Instance->IsReady(AdSystem::AdType::Reward));

    app.Tap("KeepPlaying");
    WaitForPopup(PopupSlot::kShop);
    EXPECT_EQ(app.Gold(), 0);
    EXPECT_EQ(Match().MatchState, MatchState::GameFail);
}

TEST_F(MatchPopups, AnOfferedAdThatHasGoneByThePressLeavesTheGoldToPayWhenThereIsEnough) {
    Prepare(21);
    // Exactly the price of continuing. The first press asks for the ad and must cost nothing; the
    // second, on the gold offer, takes all 200.
    GameModel::Instance->SetGold(200);
    Lose();
    ASSERT_TRUE(Offer().continueAds->IsActive());
    Switchboard::Set(LocalService::Ads, Outcome::NoFill);

    // The ad that was offered is asked for, cannot come, and the gold offer takes its place.
    app.Tap("KeepPlaying");
    app.WaitUntil("the gold offer", [] { return Offer().continueGold->IsActive(); });
    EXPECT_EQ(Match().MatchState, MatchState::GameFail);
    EXPECT_EQ(app.Gold(), 200);
    app.Tap("KeepPlaying");
    WaitForMatch(MatchState::Playing);
    EXPECT_EQ(app.Gold(), 0);
}

TEST_F(MatchPopups, AnAdThatCannotBeShownLeavesTheOfferWorking) {
    Prepare(21);
    Lose();
    // Pretends that another ad fills the screen, so the first press cannot show one. The offer
    // must not count that press as its one choice, or the second would do nothing.
    AdSystem::Instance->IsFullScreenAdShowing = true;
    app.Tap("KeepPlaying");
    AdSystem::Instance->IsFullScreenAdShowing = false;

    app.Tap("KeepPlaying");
    app.Tap("AdFinish");
    WaitForMatch(MatchState::Playing);
}

TEST_F(MatchPopups, TheOfferNamesTheReasonAndADeadEndHasOnlyAnotherTry) {
    Prepare(3);
    Lose();
    // The dead end, type 7, comes last, because the buttons checked after the loop are those of
    // the final refresh: there is no way to keep playing.
    for (const auto& [type, reason] :
         {std::pair(2, "Out of moves!"), {5, "A bomb went off!"}, {7, "There is no way on!"}}) {
        Offer().continueType = type;
        Offer().Refresh();
        EXPECT_THAT(Seen("labels"), Contains(reason));
    }
    EXPECT_THAT(Seen("buttons"), UnorderedElementsAre("Close", "TryAgain"));
}

TEST_F(MatchPopups, TheOffersWalletLeavesTheLevelInSight) {
    Prepare(3);
    Lose();
    const SceneObject& wallet = *Offer().nowgold->Object().Parent();
    const MatchFrameViewModel& hud = *MatchFrameViewModel::Instance;
    for (const Ref<ui::Image>& part : wallet.GetAllInChildren<ui::Image>()) {
        for (const Ref<ui::Label>& level : {hud.LevelText, hud.LevelNumber}) {
            SCOPED_TRACE(level->Text);
            // Both rectangles are compared in world space, since the wallet and the level labels
            // belong to different parents. The label counts with the bounds of its text, not of
            // its whole widget.
            EXPECT_TRUE(part->WorldBounds().Intersection(ToWorld(level->Object(), level->TextBounds())).IsEmpty());
        }
    }
}

TEST_F(MatchPopups, AScoreThatEqualsAThresholdEarnsItsStarButNoRecord) {
    Prepare(3);
    Win();
    const int score = Match().GameScore;
    app.Wait(4);
    EXPECT_THAT(Seen("labels"), Contains("Record!"));
    app.Tap("Replay");
    WaitForPopup(PopupSlot::kPrepare);

    // Created after the first win, so that the star sounds of that win are not counted.
    const HeardClips heard;
    // The first win's score becomes the second threshold, and one point more the third. Playing
    // the same goals again gives the same score, which earns two stars, misses the third by one
    // point and sets no record. The best star count stays at 3 from the first win.
    PlayOut(fmt::format("goals Red 3\nstars 1 {} {}", score, score + 1));
    app.Wait(5);
    ASSERT_EQ(Match().GameScore, score);
    EXPECT_EQ(heard.Count("AFX_PropsStar2"), 1);
    EXPECT_EQ(heard.Count("AFX_PropsStar3"), 0);
    EXPECT_THAT(Seen("labels"), Not(Contains("Record!")));
    EXPECT_THAT(Seen("buttons"), Not(Contains("AdBonus")));
    EXPECT_EQ(Player().SSD_GetData(3).BestStarCount, 3);
}

// A result that the player leaves open settles: the win's confetti falls for a few seconds, and then is gone.
TEST_F(MatchPopups, TheConfettiOfAWinFallsForAWhileAndThenIsGone) {
    Prepare(3);
    Win();
    const Ref<ParticleSystem> confetti =
        Popups().popup_list[PopupSlot::kResult]->Find("Body/Confetti")->Get<ParticleSystem>();
    ASSERT_TRUE(confetti);
    EXPECT_TRUE(confetti->IsEmitting());
    app.WaitUntil("the confetti stops", [&] { return !confetti->IsEmitting(); });
    // Particles sent out just before the end still live for up to the longest lifetime, so nothing
    // may be left to draw after that wait.
    app.Wait(confetti->StartLifetime.max);
    DrawList list;
    confetti->Emit(list);
    EXPECT_TRUE(list.Runs().empty());
}

TEST_F(MatchPopups, TheLastLevelHasNoNext) {
    app.WaitUntilLoaded();
    const int last = GameModel::Instance->UsableMaxLevel;
    Prepare(last);
    Win();
    // The result offers a way out to the map here. Progress still goes one past the last level,
    // which marks that level as cleared.
    app.Tap("Leave");
    WaitForState(GameStates::World);
    EXPECT_EQ(Player().CurrentLevel, last + 1);
}

TEST_F(MatchPopups, ClosingTheWindowWhileTheResultLeavesAdvancesExactlyOneLevel) {
    Prepare(3);
    // The app closes once while the result is still leaving and once after it has gone. Level 3
    // leads to 4 and the next win to 5; advancing twice would already give 5 in the first round,
    // and losing the step would give 3.
    for (const auto& [wait, level] : {std::pair(0.05f, 4), {1.0f, 5}}) {
        Win();
        app.Tap("Next");
        app.Wait(wait);
        app.Restart();
        app.Tap("QuickStart");
        EXPECT_EQ(Player().CurrentLevel, level);
    }
}

TEST_F(MatchPopups, AFirstClearIsStoredWholeInTheFrameThatClearsIt) {
    Prepare(3);
    // The box is replaced by one of known worth: 50 gold for the first clear and 100 from the box
    // make the 150 expected below.
    TableDatabaseSystem::Instance().GoldBoxes = {{.Level = 3, .RewardGold = 100}};
    const int stars = PlayerPrefsModel::GetInt("MyStar");
    PlayOut("goals Red 3\nstars 10 20 30");

    // That frame has been committed, and the stage clear has yet to hand over to the result.
    ASSERT_EQ(Match().MatchState, MatchState::GameClear);
    ASSERT_THAT(Popups().popup_stack, ElementsAre(PopupSlot::kStageClear));
    // Read from the stored preferences and not from the model, so closing the app in this frame
    // would lose none of it.
    EXPECT_EQ(PlayerPrefsModel::GetInt("MyGold"), 150);
    EXPECT_EQ(PlayerPrefsModel::GetInt("MyStar"), stars + 3);
    EXPECT_EQ(PlayerPrefsModel::GetInt("CurrentLevel"), 4);
    const SSD record = Player().SSD_GetData(3);
    EXPECT_EQ(record.BestStarCount, 3);
    EXPECT_EQ(record.TotalClearCount, 1);
    EXPECT_TRUE(TableDatabaseSystem::Instance().GoldBoxes.empty());

    // The result shows what was paid, and pays nothing more.
    app.WaitUntil("the box's gold", [this] {
        const std::vector<std::string> labels = Seen("labels");
        return std::ranges::find(labels, "+100") != labels.end();
    });
    app.Tap("Next");
    WaitForPopup(PopupSlot::kPrepare);
    // Still 150: the amounts on the result are a display of what was paid at the clear.
    EXPECT_EQ(app.Gold(), 150);
    EXPECT_EQ(Player().CurrentLevel, 4);
}

TEST_F(MatchPopups, ABoxWithACharacterPaysNothingAndIsGoneFromTheNextResult) {
    Prepare(3);
    // A reward of -1 marks a box that holds a character. It is announced like any other, but the
    // 50 gold comes from the clear alone, and the box is used up.
    TableDatabaseSystem::Instance().GoldBoxes = {{.Level = 3, .RewardGold = -1}};
    Win();
    app.Wait(2.5f);
    EXPECT_THAT(Seen("labels"), Contains("Gold Box!"));
    EXPECT_EQ(app.Gold(), 50);
    EXPECT_TRUE(TableDatabaseSystem::Instance().GoldBoxes.empty());

    app.PressKey(Key::Escape);
    app.Tap("QuickStart");
    Win();
    EXPECT_THAT(Seen("labels"), Not(Contains("Gold Box!")));
    app.Tap("Next");
}

TEST_F(MatchPopups, ThePausesSwitchesActAtOnceAndAreStored) {
    Prepare(3);
    app.Tap("Play");
    app.Wait(3);
    app.Tap("Pause");
    const SoundSystemImpl& sound = SoundSystemImpl::Instance();
    const PausePopup& pause = *Popups().Popup<PausePopup>(PopupSlot::kPause);
    app.Tap("Sound");
    app.Tap("Music");
    app.Wait(1);
    EXPECT_FALSE(sound.isSfx || sound.isMusicPlaying);
    // The default of true applies when nothing is stored, so these are false only if both switches
    // were saved.
    EXPECT_FALSE(PlayerPrefsModel::GetBool("isSfx", true) || PlayerPrefsModel::GetBool("isMusic", true));
    EXPECT_EQ(pause.bgsound_off->SpriteName(), "glyph-music-off");

    HeardClips heard;
    // Switching the music back on starts the level's own tune while the game is still paused.
    app.Tap("Music");
    app.Wait(2);
    EXPECT_THAT(heard.Take(), testing::ElementsAre("BGM_Level"));
    app.Tap("Resume");
    app.Wait(1);
    EXPECT_FALSE(AdSystem::Instance->IsShowing(AdSystem::AdType::Banner)) << "It would cover the HUD";
}

} // namespace
} // namespace palq
