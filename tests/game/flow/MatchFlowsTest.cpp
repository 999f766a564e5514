/*
 * Plays whole matches through the world, preview and tournament flows, and checks what reaches the
 * player's progress, gold, boosters and analytics. Commands are raised directly where a rule must
 * hold whatever the buttons allow, and buttons are tapped where the popups themselves are the
 * subject. Settings are changed just before the step that reads them. Restarts show what was
 * saved, and the local analytics record shows what was reported.
 */
#include "engine/scene/Scenes.hpp"
#include "engine/storage/Paths.hpp"
#include "game/core/level/GameDataSystem.hpp"
#include "game/core/level/LevelCheck.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/flow/TournamentMatchViewModel.hpp"
#include "game/flow/WorldMatchViewModel.hpp"
#include "game/match/board/Board.hpp"
#include "game/screens/match/GameContinuePopup.hpp"
#include "services/local/LocalServices.hpp"
#include "support/FlowTest.hpp"
#include "support/TempFolder.hpp"

namespace palq {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAre;

class MatchFlows : public FlowTest {
protected:
    static WorldMatchViewModel& World() { return *Scenes::Find<WorldMatchViewModel>(); }

    static int CountOf(ItemType type) {
        return static_cast<int>(
            std::ranges::count_if(Match().ListBoard, [type](const Ref<Board>& cell) { return cell->Holds(type); }));
    }

    /// One parameter of each event of that name.
    static std::vector<std::string> Sent(std::string_view event, std::string_view parameter) {
        std::vector<std::string> values;
        for (Json& parameters : PerRun<LocalServices>().analytics.Events(event)) {
            // Strings are taken as they are and other values as their JSON text, so a count of 3
            // is compared as "3".
            const Json& value = parameters[parameter];
            values.push_back(value.IsString() ? value.AsString() : value.Dump());
        }
        return values;
    }

    void PrepareWithBoosters(int level) {
        app.WaitUntilLoaded();
        for (int booster = 0; booster < GameData::MaxBoostItemCount; ++booster) {
            // The boosters are written once the game has loaded and before the level is prepared,
            // one of each kind.
            PlayerPrefsModel::SetInt(fmt::format("MyBoostItem_{}", booster), 1);
        }
        Prepare(level);
    }

    void Preview(int level) {
        // Replaces the fixture's hook instead of extending it. The restart below makes the new run
        // start in preview mode, and the tutorial is emptied so that no step of it gets in the way
        // of the level.
        configure = [level] {
            DevelopmentSettingValue& development = PerRun<SettingsAssets>().Development->Value();
            development.DevelopmentMode = DevelopmentMode::PreviewTest;
            development.PreviewDevelopmentOption.PreviewLevelNumber = level;
            PerRun<SettingsAssets>().Tutorial->Datas.clear();
        };
        app.Restart();
        app.WaitUntilLoaded();
    }
};

TEST_F(MatchFlows, TheLevelNumberIsClampedToTheLevelsThatExistAfterZeroIsResolved) {
    Prepare(7);
    const int last = GameModel::Instance->UsableMaxLevel;
    struct Case {
        // Zero stands for the player's current level, and clamping comes second. With current 0
        // and asked 0 the result is still 0 after the first step, and the clamp raises it to 1;
        // with current last + 1 it comes down to last.
        int current, asked, played;
    };
    for (const auto [current, asked, played] :
         {Case{7, 0, 7}, {7, 3, 3}, {0, 0, 1}, {7, -4, 1}, {7, last + 1, last}, {last + 1, 0, last}}) {
        // Set before the command, which reads it when zero is asked for.
        Player().CurrentLevel = current;
        World().StartCommand->Raise(asked);
        EXPECT_EQ(Match().SelectLevel, played) << "asked for " << asked << " at " << current;
    }
}

TEST_F(MatchFlows, TheMoveLimitIsScaledAndCutOff) {
    Prepare(3);
    const int moves = driver.LoadLevel(3).limit_Move;
    // Whatever the percent, a level keeps one move at least, and no more than a level file may hold: the bonus phase
    // after a clear takes a turn for each move left.
    for (const auto [percent, scaled] : {std::pair<std::int64_t, int>{199, 2 * moves - 1},
                                         {0, 1},
                                         {-50, 1},
                                         {std::int64_t{1} << 40, LevelBounds::kMostMoves},
                                         {std::numeric_limits<std::int64_t>::max(), LevelBounds::kMostMoves}}) {
        SCOPED_TRACE(percent);
        Prepare(3);
        Settings().LimitMovePercent = percent;
        World().StartCommand->Raise(3);
        EXPECT_EQ(Match().LevelData->limit_Move, scaled);
    }
}

TEST_F(MatchFlows, TheMoveLimitIsScaledInSinglePrecisionInTheWorldAndInTheTournament) {
    constexpr int kLevel = TournamentMatchViewModel::kLevel;
    // The game reads a copy of its data, in which the tournament's level is given each case's moves.
    const TempFolder folder;
    const ApplicationDataLocation data{.Name = std::string(ApplicationDataLocation::kDefault),
                                       .RelativePath = relative(folder.Path()).string() + "/"};
    for (const char* part : {"Worlds", "Table"}) {
        copy(Paths::Assets() / part, folder.Path() / part, std::filesystem::copy_options::recursive);
    }
    // Calls the hook it replaces first, so the fixture's own settings still hold, and then points
    // the game at the copy.
    configure = [previous = configure, data] {
        previous();
        PerRun<SettingsAssets>().Application->Value().DataLocationPaths = {data};
    };
    const std::string dataSet = Settings().DataSetName;
    // Rewrites the move limit in the copied level file, so each start that follows has to read the
    // level anew. The files in the assets folder stay as they are.
    const auto giveMoves = [&](int moves) {
        LevelData level = GameDataSystem::LoadLevelUnchecked(data, dataSet, kLevel).value();
        level.limit_Move = moves;
        GameDataSystem::SaveLevel(data, /*obfuscate=*/false, dataSet, kLevel, level);
    };
    // On paper 105 percent of 60 is 63. In single precision 1.05 is slightly less, the product
    // stays just under 63, and dropping the fraction gives 62. For 140 percent of 45 the product
    // rounds up to 63 and stays there. The last case is plain truncation: 90 percent of 25 is 22.5
    // and gives 22.
    struct Case {
        std::int64_t percent;
        int moves, scaled;
    };
    // In double precision the first four would give 63, 62, 28 and 63.
    const Case cases[] = {{105, 60, 62}, {140, 45, 63}, {116, 25, 29}, {210, 30, 62}, {70, 30, 21}, {90, 25, 22}};

    Prepare(kLevel);
    for (const auto [percent, moves, scaled] : cases) {
        giveMoves(moves);
        Settings().LimitMovePercent = percent;
        World().StartCommand->Raise(kLevel);
        EXPECT_EQ(app.State().Find("moves")->AsInt(), scaled) << percent << " % of " << moves << " in the world";
    }

    // Leaves the prepared world level first, as the tournament is entered from the map.
    app.Tap("Close");
    app.Tap("Tournament");
    for (const auto [percent, moves, scaled] : cases) {
        giveMoves(moves);
        Settings().LimitMovePercent = percent;
        app.Tap("Challenge");
        WaitForPopup(PopupSlot::kPrepare);
        EXPECT_EQ(app.State().Find("moves")->AsInt(), scaled) << percent << " % of " << moves << " in the tournament";
        app.Tap("Close");
        // The next round taps Challenge again, which is there once the tournament is back.
        WaitForState(GameStates::Tournament);
    }
}

TEST_F(MatchFlows, ALevelThatCannotBeLoadedIsToldAndLeadsBackToTheMap) {
    StartAt(3);
    app.AllowError("cannot be loaded");
    // Puts in a data set name that does not exist and keeps the old one for the second half of the
    // test.
    const std::string dataSet = std::exchange(Settings().DataSetName, "Missing");
    app.Tap("Stage3");
    WaitForPopup(PopupSlot::kNotice);
    EXPECT_THAT(Seen("labels"), Contains("This level could not be loaded."));
    app.Tap("Ok");

    Settings().DataSetName = dataSet;
    // The same stage opens once the name is right again, so the failed attempt left neither the
    // map nor the current level changed.
    app.Tap("Stage3");
    WaitForPopup(PopupSlot::kPrepare);
    EXPECT_EQ(Player().CurrentLevel, 3);
}

TEST_F(MatchFlows, EachBoosterIsSpentAppliedAndReported) {
    PrepareWithBoosters(8);
    driver.Open(ParseSketch("still\nboard\nr r . r"), 8);
    for (const char* booster : {"MovePlus", "LineCandy", "BombDrop"}) {
        World().BoostToggleCommand->Raise(booster);
    }
    // A name that is no booster must not count: the report below still gives 3 used items.
    World().BoostToggleCommand->Raise("None");
    World().BoostCompleteCommand->Raise();
    WaitForMatch(MatchState::Playing);

    EXPECT_EQ(Match().LevelData->limit_Move, 25);
    // The line candy may come out in either direction, so both kinds are counted together.
    EXPECT_EQ(CountOf(ItemType::Line_X) + CountOf(ItemType::Line_Y), 1);
    EXPECT_EQ(CountOf(ItemType::Bomb), 1);
    EXPECT_EQ(Sent("play_level_playing", "item_use_count").back(), "3");
    EXPECT_THAT(Sent("item_used", "item_name"), ElementsAre("move_plus", "line_candy", "bomb_drop"));
    // The counts are read in a new run, which proves that the spending was saved and not merely
    // shown.
    app.Restart();
    app.WaitUntilLoaded();
    EXPECT_THAT(Player().MyBoostItemCounts, ElementsAre(0, 0, 0));
}

TEST_F(MatchFlows, BoostersAreLockedInEarlyLevels) {
    const int unlocked = PerRun<FlowAssets>().BoostItemRequireLevel->Value();
    // The player owns the boosters in both halves, so the missing buttons one level below the
    // limit come from the lock and not from an empty stock.
    PrepareWithBoosters(unlocked - 1);
    EXPECT_THAT(Seen("buttons"), UnorderedElementsAre("Close", "Play"));
    Prepare(unlocked);
    EXPECT_THAT(Seen("buttons"), UnorderedElementsAre("Close", "Play", "MovePlus", "LineCandy", "BombDrop"));
}

TEST_F(MatchFlows, EveryOutcomeIsReportedOnceWithItsResult) {
    const int milestone = PerRun<FlowAssets>().TriggerEnoughPlayLevel->Value();
    Prepare(milestone);
    // Closing the prepared level already counts as an attempt given up, which is why three results
    // are expected for one loss and one win.
    app.Tap("Close");
    app.Tap("QuickStart");
    Lose();
    // Neither giving up nor failing reaches the milestone; it is reported with the clear alone.
    EXPECT_THAT(Sent("trigger_enough_play_level", "level"), IsEmpty());
    app.Tap("Replay");
    WaitForPopup(PopupSlot::kPrepare);
    Win();

    EXPECT_THAT(Sent("play_level_end", "result"), ElementsAre("game_give_up", "game_fail", "game_clear"));
    EXPECT_THAT(Sent("play_level_end", "play_count"), ElementsAre("1", "2", "3"));
    EXPECT_THAT(Sent("play_level_end", "star"), ElementsAre("0", "0", "3"));
    EXPECT_THAT(Sent("trigger_enough_play_level", "level"), ElementsAre(std::to_string(milestone)));
}

TEST_F(MatchFlows, TheGoldContinueNeverOverdrawsWhoeverRaisesIt) {
    Prepare(21);
    Lose();
    // With no failures left to the ads, the gold price applies from the first one.
    Settings().GameContinueByAdsMaxFailCount = 0;
    struct Case {
        int fails, price;
    };
    // The price rises by half each time, from 200 to 300 to 450, and then stays: the ninth failure
    // costs no more than the third.
    for (const auto [fails, price] : {Case{1, 200}, {2, 300}, {3, 450}, {9, 450}}) {
        Match().FailureCount = fails;
        GameModel::Instance->SetGold(price - 1);
        // Raised without the popup's button, so the command itself has to check the gold. One coin
        // short, nothing is taken, the match stays failed and the shop opens.
        World().ContinueCommand->Raise();
        EXPECT_EQ(app.Gold(), price - 1);
        EXPECT_EQ(Match().MatchState, MatchState::GameFail);
        EXPECT_EQ(Popups().popup_stack.back(), PopupSlot::kShop);
        WaitForPopup(PopupSlot::kShop);
        // Takes the shop off again, so that the second attempt starts from the same offer.
        Popups().PopView();

        GameModel::Instance->SetGold(price);
        World().ContinueCommand->Raise();
        // The exact price is enough and leaves 0, the lowest the gold may reach.
        EXPECT_EQ(app.Gold(), 0);
        WaitForMatch(MatchState::Playing);
        app.Wait(1);
        // Fails the match again for the next case, which then sets its own count of failures.
        Lose();
    }
}

TEST_F(MatchFlows, APreviewPlaysItsLevelOverAndOverAndContinuesForNothing) {
    Preview(25);
    Settings().GameContinueByAdsMaxFailCount = 0;
    const auto playAgain = [this] {
        app.Tap("Play");
        WaitForMatch(MatchState::Playing);
        EXPECT_EQ(Match().SelectLevel, 25);
    };
    playAgain();
    Lose();
    app.Tap("KeepPlaying");
    WaitForMatch(MatchState::Playing);
    app.Wait(1);
    // The match goes on without a detour through the shop, although there is no gold to pay with.
    EXPECT_THAT(Popups().popup_stack, IsEmpty());
    EXPECT_EQ(Match().LevelData->limit_Move, 5);
    EXPECT_EQ(app.Gold(), 0);

    // A win left by Leave and a loss left by Close both have to bring the same level back.
    Win();
    app.Tap("Leave");
    playAgain();
    Lose();
    app.Tap("Close");
    playAgain();
    // After three rounds no result has been sent, so previews stay out of the analytics.
    EXPECT_THAT(Sent("play_level_end", "result"), IsEmpty());
}

TEST_F(MatchFlows, AShopOverAPreviewsOfferLeavesTheOfferToGoOnFrom) {
    Preview(25);
    app.Tap("Play");
    WaitForMatch(MatchState::Playing);
    Lose();
    // As the console can make it: too little gold.
    Popups().Popup<GameContinuePopup>(PopupSlot::kContinue)->SetGold(false);
    app.Tap("KeepPlaying");
    WaitForPopup(PopupSlot::kShop);
    app.Tap("Close");
    // Compares the whole stack: the shop must be gone, and the offer beneath it must have
    // survived.
    app.WaitUntil("the offer alone", [] { return Popups().popup_stack == std::vector{PopupSlot::kContinue}; });
    app.Tap("Replay");
    app.Tap("Play");
    WaitForMatch(MatchState::Playing);
}

TEST_F(MatchFlows, APreviewOfAMissingLevelSaysSoInsteadOfLooping) {
    // The error has to be allowed beforehand, because the level is loaded while Preview restarts
    // the game.
    app.AllowError("cannot be loaded");
    Preview(9999);
    app.Tap("Confirm");
    // A preview starts another match whenever one ends, so a level that cannot load would come
    // round without end; confirming the message quits instead.
    EXPECT_TRUE(app.HasQuit());
}

TEST_F(MatchFlows, ATournamentHasOneAttemptAndLeavesTheMapsProgressAlone) {
    StartAt(12);
    app.Tap("Tournament");
    app.Tap("Challenge");
    WaitForPopup(PopupSlot::kPrepare);
    EXPECT_THAT(Seen("labels"), Contains("LEVEL 12"));
    app.Tap("Play");
    WaitForMatch(MatchState::Playing);
    driver.Settle();
    app.Tap("Pause");
    WaitForPopup(PopupSlot::kPause);
    // With one attempt per challenge, the pause popup must not offer a replay either.
    EXPECT_THAT(Seen("buttons"), Not(Contains("Replay")));
    app.Tap("Resume");

    Lose();
    // The exact set of buttons rules out both a replay and a continue after the loss.
    EXPECT_THAT(Seen("buttons"), UnorderedElementsAre("Close", "Leave"));
    app.Tap("Leave");
    WaitForState(GameStates::Tournament);

    app.Tap("Challenge");
    WaitForPopup(PopupSlot::kPrepare);
    Win();
    app.Wait(4);
    EXPECT_THAT(Seen("buttons"), testing::AllOf(Not(Contains("Replay")), Not(Contains("Next"))));
    app.Tap("Leave");
    WaitForState(GameStates::Tournament);
    // The win leaves the map's current level and its list of newly cleared levels as they were.
    EXPECT_EQ(Player().CurrentLevel, 12);
    EXPECT_THAT(GameModel::Instance->NewClearLevels, IsEmpty());

    // The popups answer to the world's flow again.
    app.Tap("Close");
    app.Tap("QuickStart");
    Lose();
    // Replay is back in a world match, so the tournament's limits did not stay behind in the
    // shared popups.
    app.Tap("Replay");
    WaitForPopup(PopupSlot::kPrepare);
}

} // namespace
} // namespace palq
