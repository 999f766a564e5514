/*
 * Plays the lobby as a whole: the first start, the banner's effect on the layout, the popups that
 * open by themselves, the gold count-up, a cloud load and the development cheat. The tests put the
 * player at a level with StartAt, change models or the clock, and then read the popup stack, the
 * labels or the places that can be tapped. Where something has to last, the app is restarted in
 * the middle, so values held in memory must be set again while stored ones must survive.
 */
#include "engine/core/DateTime.hpp"
#include "engine/desktop/Desktop.hpp"
#include "engine/input/Pointer.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/platform/store/InAppPurchaser.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "support/HeardClips.hpp"
#include "support/LobbyTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Lobby : public LobbyTest {
protected:
    static LobbyFrameView& Hud() { return *LobbyFrameView::instance; }
    static PopupViewModel& Popups() { return PopupViewModel::INSTANCE(); }

    // Gives no value when nothing of that name can be tapped, so it serves both to ask whether a
    // button is there and to find where it is.
    static std::optional<Vec2> TapPoint(std::string_view name) {
        const std::vector<TapTarget> targets = Pointer::TapTargets();
        const auto found = std::ranges::find(targets, name, &TapTarget::name);
        return found == targets.end() ? std::nullopt : std::optional(found->point);
    }

    /// The popups that open by themselves on coming to the lobby.
    std::vector<int> NoticesOnReturn() {
        // Raising Start stands for coming back to the lobby. The wait gives the popups time to
        // open before the stack is copied.
        PerRun<LobbyAssets>().Start->Raise();
        app.Wait(0.6f);
        return Popups().popup_stack;
    }
};

TEST_F(Lobby, StartsTheFirstLevelOnceInAFirstPlay) {
    app.WaitUntilLoaded();
    EXPECT_EQ(PerRun<ShellAssets>().State->Value(), "WorldMatch");
    EXPECT_EQ(Map().SelectLevel->Value(), 1);
    EXPECT_FALSE(Map().Visibility->Value());

    HeardClips heard;
    // Leaving the match must end on the map; the level that started by itself does not start
    // again.
    PerRun<ShellAssets>().ExitMatch->Raise();
    app.Wait(1);
    EXPECT_EQ(PerRun<ShellAssets>().State->Value(), "World");
    EXPECT_TRUE(Map().Visibility->Value());
    EXPECT_THAT(heard.Names(), testing::Contains("BGM_Lobby"));
}

TEST_F(Lobby, EscapeAsksWhetherToQuit) {
    StartAt(2);
    app.PressKey(Key::Escape);
    EXPECT_THAT(Popups().popup_stack, ElementsAre(PopupSlot::kQuit));
    EXPECT_FALSE(app.HasQuit());
}

TEST_F(Lobby, MakesRoomForTheBannerUntilThePlayerIsAdFree) {
    StartAt(2);
    // Packs three heights into one vector: two buttons and the middle of the map's visible part.
    // If each moves by the banner's height, the difference equals Vec3(banner), and one distance
    // checks all three.
    const auto heights = [] {
        const ui::Panel& list = *Map().m_Scroll->Object().Get<ui::Panel>();
        return Vec3(TapPoint("Options").value().y, TapPoint("Shop").value().y, list.ClipRegion->Center().y);
    };
    ASSERT_TRUE(AdSystem::Instance->IsShowing(AdSystem::AdType::Banner));
    const Vec3 underBanner = heights();

    // Goes through the steps of becoming ad-free by hand: the flag, the banner, then the notice
    // that makes the lobby lay itself out again.
    GameModel::Instance->SetActiveAd(false);
    AdSystem::Instance->Hide(AdSystem::AdType::Banner);
    InAppPurchaser::Instance->Grant.AdsFreeShown();
    app.Wait(0.5f);
    const float banner = AdSystem::Instance->GetAdSize(AdSystem::AdType::Banner).y;
    EXPECT_LT(glm::distance(heights() - underBanner, Vec3(banner)), 1);
    EXPECT_FALSE(TapPoint("NoAds"));

    // The flag is stored, so the next run starts without the banner and with the room already
    // given back.
    app.Restart();
    app.WaitUntilLoaded();
    app.Wait(1);
    EXPECT_FALSE(AdSystem::Instance->IsShowing(AdSystem::AdType::Banner));
    EXPECT_LT(glm::distance(heights() - underBanner, Vec3(banner)), 1);
}

TEST_F(Lobby, TheAdFreeOfferStopsAfterFourShowingsAcrossRuns) {
    StartAt(12);
    // Four runs show the offer and the fifth does not, so the number of showings is stored. The
    // alarm and the ad count are set in each run because a restart loses them.
    for (int run = 1; run <= 5; ++run) {
        SCOPED_TRACE(run);
        GameModel::Instance->RaiseAdsFreeAlarm = true;
        GameModel::Instance->FullScreenAdsDisplayCount = 3;
        ASSERT_THAT(NoticesOnReturn(), IsEmpty());
        // The alarm and the count alone open nothing; an ad must also have closed since the last
        // return.
        ++Popups().AutoImpressionAdsClosedCount;
        EXPECT_EQ(NoticesOnReturn(), run <= 4 ? std::vector{PopupSlot::kAdFreeOffer} : std::vector<int>{});
        app.Restart();
        app.WaitUntilLoaded();
    }
}

TEST_F(Lobby, AsksForAReviewAfterThreeStarsAndRemindsAfterTwentyDays) {
    StartAt(23);
    MatchModel::Instance->StarCount = 3;
    EXPECT_THAT(NoticesOnReturn(), IsEmpty());
    Player().CurrentLevel = 24;
    MatchModel::Instance->StarCount = 2;
    EXPECT_THAT(NoticesOnReturn(), IsEmpty());
    MatchModel::Instance->StarCount = 3;
    // The level and the stars now qualify, but an ad that has just closed holds the request back
    // for one return. The next return, with nothing else changed, asks for the review.
    ++Popups().AutoImpressionAdsClosedCount;
    EXPECT_THAT(NoticesOnReturn(), IsEmpty());

    ASSERT_THAT(NoticesOnReturn(), ElementsAre(PopupSlot::kReview));
    app.Tap("Close");
    app.Wait(1);
    // 19 days are too few, and one more makes the 20 after which a closed request comes back. Once
    // the player has answered, even 30 days bring nothing.
    WallClock::Jump(TimeSpan::FromDays(19));
    EXPECT_THAT(NoticesOnReturn(), IsEmpty());
    WallClock::Jump(TimeSpan::FromDays(1));
    ASSERT_THAT(NoticesOnReturn(), ElementsAre(PopupSlot::kReview));

    app.Tap("Happy");
    app.Wait(1);
    EXPECT_EQ(Desktop::OpenedUrls().size(), 1U);
    WallClock::Jump(TimeSpan::FromDays(30));
    EXPECT_THAT(NoticesOnReturn(), IsEmpty());
}

TEST_F(Lobby, CountsARewardUpInStepsThatSuitItsSize) {
    for (const auto& [amount, step] : {std::pair{99, 20},
                                       {100, 50},
                                       {499, 50},
                                       {500, 200},
                                       {5000, 200},
                                       {5001, 1000},
                                       {50000, 10000},
                                       {500000, 50000}}) {
        EXPECT_EQ(LobbyFrameView::CountUpStep(amount), step) << amount;
    }
    StartAt(2);
    // The model has the gold at once, while the label climbs to it. For 120 the step is 50, so it
    // shows 50, 100 and 150 and then settles on 120.
    Hud().GoldSetting(120);
    EXPECT_EQ(app.Gold(), 120);
    std::vector<std::string> shown;
    // The condition runs again and again while waiting, so it also serves to record each new text
    // of the label.
    app.WaitUntil("the count-up to end", [&] {
        if (shown.empty() || shown.back() != Hud().MyGold->Text) {
            shown.push_back(Hud().MyGold->Text);
        }
        return GameModel::Instance->m_isTouch;
    });
    EXPECT_THAT(shown, ElementsAre("0", "50", "100", "150", "120"));
}

TEST_F(Lobby, ACloudLoadRebuildsTheMapAndTheHud) {
    using enum GpgManager::SaveGameType;
    // Has to be set before the app starts. Otherwise the wiped player would begin the first level
    // and not be in the lobby for the load.
    configure = [] { Settings().PlayFirstOptions.AutoStartFirstLevel = false; };
    StartAt(40, 2);
    GameModel::Instance->SetGold(777);
    GpgManager::Instance->ManuallyOpenSavedGame("Palq", Save, true);
    app.Tap("Ok");

    app.Wipe();
    app.WaitUntilLoaded();
    GpgManager::Instance->ManuallyOpenSavedGame("Palq", Load, true);
    app.Tap("Ok");
    app.Wait(2);
    EXPECT_EQ(Map().currentSelectedEpisode, 2);
    EXPECT_EQ(Map().StageDataList.at(4)->AcquiredStar(), 2);
    EXPECT_TRUE(TapPoint("Stage40"));
    EXPECT_EQ(Hud().MyGold->Text, "777");
    EXPECT_EQ(Hud().QuickStartLevelText->Text, "Level 40");
}

TEST_F(Lobby, OffersTheCheatOnlyInADevelopmentMode) {
    StartAt(2);
    EXPECT_FALSE(TapPoint("CheatClearEpisode"));

    // Takes effect with the restart that follows. The cheat then quits the app, so its result is
    // read from the stored preferences and the player's record.
    configure = [] { PerRun<SettingsAssets>().Development->Value().DevelopmentMode = DevelopmentMode::FeatureTest; };
    app.Restart();
    app.Tap("CheatClearEpisode");
    EXPECT_TRUE(app.HasQuit());
    EXPECT_EQ(PlayerPrefsModel::GetInt("CurrentLevel"), 35);
    EXPECT_EQ(Player().SSD_GetData(34).BestStarCount, 3);
}

} // namespace
} // namespace palq
