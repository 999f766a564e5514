/*
 * Plays through the world map in the lobby: scrolling, choosing episodes, clearing stages and
 * opening gold boxes. The tests change shared variables or raise the map's events, let some frames
 * pass, and then compare the stage buttons with the player's progress. Levels count from 1 and
 * records from 0, and an episode holds 34 levels. The last test works on the stage records
 * themselves and on how their changes reach a button.
 */
#include "engine/scene/Scenes.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/WrapList.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"
#include "game/screens/map/EpisodeMenuButton.hpp"
#include "game/screens/map/GoldBoxItem.hpp"
#include "game/screens/map/ScrollStageItem.hpp"
#include "game/screens/text/TextLocalization.hpp"
#include "support/LobbyTest.hpp"

namespace palq {
namespace {

class WorldMap : public LobbyTest {
protected:
    static void ScrollTo(float progress) { Map().m_Scroll->SetProgress(progress); }
    static bool OffersWayBack() { return LobbyFrameView::instance->MyPosition->IsActive(); }

    // Finds the button through a record that carries only the index, so level 5 is looked up as 4.
    // The stage must have a button, because the result is dereferenced.
    static ScrollStageItem& Button(int level) {
        ScrollLevelData record;
        record.SetLevelIndex(level - 1);
        return *Map().FindStageItemByData(record);
    }

    /// Each stage that is shown stands in its own row, and only the current one has the marker.
    static void ExpectRowsRight(int firstLevel) {
        int shown = 0;
        for (const Ref<ScrollStageItem>& button : Map().TotalStageList) {
            if (button->Object().IsActiveInScene()) {
                const float y = button->Object().Parent()->LocalPosition().y;
                // Rows run downwards, one item size apart. With a first level of 35, a row at
                // minus two item sizes is level 37; rounding absorbs small float errors.
                const int level = firstLevel + RoundToInt(-y / Map().m_ContentRoot->ItemSize);
                EXPECT_EQ(button->stageNumberLabel->Text, std::to_string(level));
                EXPECT_EQ(static_cast<bool>(button->BGRoot->Find("StageMarker")), level == Player().CurrentLevel);
                ++shown;
            }
        }
        // Without this count a map that shows no stage at all would pass.
        EXPECT_EQ(shown, Map().DisplayContainerCount);
    }
};

TEST_F(WorldMap, RowsKeepTheirLevelsWhenAScrolledMapIsBoundAnew) {
    StartAt(20);
    for (const float progress : {0.0f, 0.37f, 0.55f, 1.0f}) {
        SCOPED_TRACE(progress);
        ScrollTo(progress);
        ExpectRowsRight(1);
        // Episode 3 starts at level 2 * 34 + 1 = 69. Episode 1 comes last, so the next scroll
        // position starts from level 1 again.
        for (const int episode : {3, 1}) {
            PerRun<MapAssets>().ChosenEpisode->SetValue(episode);
            PerRun<MapAssets>().SelectEpisode->Raise(PerRun<MapAssets>().ChosenEpisode);
            app.Step();
            ExpectRowsRight((episode - 1) * 34 + 1);
        }
    }
}

TEST_F(WorldMap, EachEpisodesNameFitsUnderItsOwnButtonInEveryLanguage) {
    StartAt(5);
    const std::vector<Ref<EpisodeMenuButton>> buttons = Scenes::FindAll<EpisodeMenuButton>();
    ASSERT_GE(buttons.size(), 3U);
    for (const std::string_view language : TableDatabaseSystem::LanguageKinds) {
        SCOPED_TRACE(language);
        TableDatabaseSystem::Instance().LocalTextSetting(language);
        for (const Ref<EpisodeMenuButton>& button : buttons) {
            // The label takes its text in the new language only when reset, and its bounds must be
            // read after that.
            button->Title->Object().Get<TextLocalization>()->Reset();
            // The text bounds are local to the label, so they are brought into world space to be
            // compared with the picture.
            const Rect name = ToWorld(button->Title->Object(), button->Title->TextBounds());
            const Rect picture = button->Sprite->WorldBounds();
            EXPECT_GE(name.min.x, picture.min.x) << button->Title->Text;
            EXPECT_LE(name.max.x, picture.max.x) << button->Title->Text;
        }
    }
}

TEST_F(WorldMap, AShortWorldThatIsAllClearedHasNoMoreStagesThanLevels) {
    configure = [] { Settings().UsableMaxLevel = 6; };
    // One past the last level stands for a world that is all cleared. The next level and the quick
    // start then stay at 6.
    StartAt(7);
    Map().Initialize(Map().EpisodeCount, 0);
    EXPECT_EQ(Map().StageDataList.size(), 6U);
    EXPECT_TRUE(Map().AllClearLevel->Value());
    EXPECT_EQ(Map().NextLevel->Value(), 6);
    EXPECT_EQ(LobbyFrameView::instance->QuickStartLevelText->Text, "Level 6");

    Map().SelectLevel->SetValue(7);
    Map().CompleteLevel(3, true);
    EXPECT_EQ(Player().CurrentLevel, 7);

    // With the listeners gone nobody acts on the click, and only the selection remains to be
    // checked.
    Map().LevelClickEvent.Clear();
    app.Tap("QuickStart");
    EXPECT_EQ(Map().SelectLevel->Value(), 6);
}

TEST_F(WorldMap, AReplayLeavesTheCurrentStageAloneAndAFirstClearMovesOn) {
    StartAt(5, 2);
    Map().LevelClickEvent.Clear();
    app.Tap("Stage3");
    EXPECT_EQ(Map().SelectLevel->Value(), 3);
    // The flag is false for a replay. Level 5, which has index 4, must stay playable and keep its
    // gold box.
    Map().CompleteLevel(3, false);
    EXPECT_EQ(Map().GetStageClearState(4), StageClearState::Playable);
    EXPECT_EQ(Button(5).acquiredStar(), 0);
    EXPECT_TRUE(Button(5).Data()->HasGoldBox());
    EXPECT_EQ(Player().CurrentLevel, 5);

    app.Tap("Stage5");
    // A first clear of the current level stores the stars, takes the gold box away, and moves both
    // the selection and the saved level to 6.
    Map().CompleteLevel(3, true);
    EXPECT_EQ(Button(5).StageBG->SpriteName(), "stage-completed");
    EXPECT_EQ(Button(5).acquiredStar(), 3);
    EXPECT_FALSE(Button(5).Data()->HasGoldBox());
    EXPECT_EQ(Map().SelectLevel->Value(), 6);
    EXPECT_EQ(PlayerPrefsModel::GetInt("CurrentLevel"), 6);
    ExpectRowsRight(1);
}

TEST_F(WorldMap, ClearingTheLastLevelOfAnEpisodeOpensTheNext) {
    StartAt(34);
    Map().SelectLevel->SetValue(34);
    Map().CompleteLevel(3, true);
    EXPECT_EQ(Map().CurrentEpisode->Value(), 2);

    // The episode number changes with the clear itself; the rows are checked after this event has
    // brought up episode 2, whose first level is 35.
    PerRun<MapAssets>().StartEpisode->Raise();
    app.Wait(3);
    ExpectRowsRight(35);
    EXPECT_TRUE(Button(35).StageBG->IsVisible());
    EXPECT_EQ(Button(35).StageBG->SpriteName(), "stage-playable");
}

TEST_F(WorldMap, TheWayBackIsOfferedOnlyAwayFromTheCurrentStage) {
    StartAt(2);
    // Covers the first, middle and last rows of episodes. 102 is the last level of episode 3, and
    // 103 means all cleared, where the map rests on 102.
    for (const int level : {1, 20, 34, 35, 54, 102, 103}) {
        SCOPED_TRACE(level);
        Player().CurrentLevel = level;
        PerRun<MapAssets>().StartEpisode->Raise();
        app.Wait(2.5f);
        EXPECT_TRUE(Button(std::min(level, 102)).StageBG->IsVisible());
        EXPECT_FALSE(OffersWayBack());
        // Scrolls to the end farther from the current stage: one in the first half of its episode
        // is left by going to 1, the others by going to 0.
        ScrollTo(Map().CurrentRelativeLevel() < 17 ? 1 : 0);
        app.Step();
        EXPECT_TRUE(OffersWayBack());
    }
}

TEST_F(WorldMap, AGoldBoxHoldsTheMenusWhileItOpensAndItsPopupPaysIt) {
    StartAt(5);
    Button(5).GoldBoxSetting();
    EXPECT_FALSE(GameModel::Instance->m_isTouch);
    app.WaitUntil("the box to open", [] { return !Button(5).Object().GetInChildren<GoldBoxItem>(); });
    // Opening the box pays nothing yet; the gold comes when the popup's reward is collected.
    EXPECT_EQ(app.Gold(), 0);

    PopupViewModel::INSTANCE().Open(PopupSlot::kSpecialGift);
    app.Tap("Collect");
    app.WaitUntil("the popup to close", [] { return PopupViewModel::INSTANCE().popup_stack.empty(); });
    EXPECT_EQ(app.Gold(), Button(5).Data()->RewardGold());
    EXPECT_TRUE(GameModel::Instance->m_isTouch);
}

TEST_F(WorldMap, ChangesWaitForAListenerAndOnlyAQuietOneTakesStarsAway) {
    ScrollLevelData unheard;
    unheard.SetAcquiredStar(0);
    unheard.SetHasGoldBox(true);
    // Nobody listens to this record, so the change stays pending. Setting 0 stars leaves no flag,
    // because only the gold box flag is found.
    EXPECT_FALSE(unheard.InvokeEvent(true));
    EXPECT_EQ(unheard.UpdateState, ChangeFlag::HasGoldBox);

    StartAt(5);
    ScrollStageItem& button = Button(4);
    // The order matters. The button starts with 3 stars, so a loud change to 1 still shows 3; the
    // quiet change to 0 clears them, and only then does a loud 2 show 2.
    for (const auto& [stars, quietly, shown] : {std::tuple{1, false, 3}, {0, true, 0}, {2, false, 2}}) {
        button.Data()->SetAcquiredStar(stars);
        EXPECT_TRUE(button.Data()->InvokeEvent(quietly));
        EXPECT_EQ(std::ranges::count_if(button.star, [](const auto& star) { return star->IsLive(); }), shown);
    }
}

} // namespace
} // namespace palq
