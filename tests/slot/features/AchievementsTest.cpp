/*
 * Drives achievements through the game's events and checks their counts, their rows in the popup,
 * the reward and what outlives a restart. The tests build achievements under an
 * AchievementsController, raise events such as SpinEvent or WinEvent, and read the result from the
 * achievement, from a row made for it, or from the wallet. Restart() stands for quitting and
 * starting again: the objects have to be made anew, while saved counts, collected rewards and the
 * clock carry on.
 */
#include "engine/storage/Preferences.hpp"
#include "slot/features/AchievementsController.hpp"
#include "slot/features/AchievementsGUIController.hpp"
#include "slot/features/AchievementsLine.hpp"
#include "slot/features/AchievementsPU.hpp"
#include "slot/features/DaysRowAchievement.hpp"
#include "slot/features/FeatureTest.hpp"
#include "slot/features/GameEvents.hpp"

namespace palq::slot {
namespace {

// The least that a row needs: its two texts, the reward group, and a button wired to the row's own
// handler. Without that wiring, raising Clicked in a test would not reach the row.
const Template kRow{"Row", [](SceneObject& root) {
                        AchievementsLine& row = root.Add<AchievementsLine>();
                        row.countText = root.AddChild("Count").Add<ui::Label>();
                        row.rewardCountText = root.AddChild("Reward").Add<ui::Label>();
                        row.rewardGroup = root.AddChild("RewardGroup");
                        row.getButton = root.AddChild("Get").Add<ui::Button>();
                        row.getButton->Clicked.Add({&row, &AchievementsLine::GetButton_Click});
                    }};

class Achievements : public FeatureTest {
protected:
    /// Starts the controller over achievements that the set-up makes under it.
    AchievementsController& StartController(const std::function<void(SceneObject&)>& addAchievements) {
        // The achievements are made first and collected from the children after that; in the other
        // order the list would be empty.
        AchievementsController& controller = Spawn<AchievementsController>([&](AchievementsController& made) {
            addAchievements(made.Object());
            made.achievements = made.Object().GetAllInChildren<Achievement>();
        });
        Step();
        return controller;
    }

    // Gives back a reference to the new achievement, which the tests keep in a Ref declared
    // outside the set-up callback so that they can use it afterwards.
    template <class Kind>
    static Kind& Add(SceneObject& parent, int target, int reward = 100) {
        Kind& achievement = parent.AddChild("Achievement").Add<Kind>();
        achievement.targetCount = target;
        achievement.achReward = reward;
        achievement.achievementsLineTemplate = kRow;
        return achievement;
    }

    // The row hangs under the achievement's own object, so no popup is needed to look at it.
    static Ref<AchievementsLine> Row(Achievement& achievement) {
        const Ref<AchievementsLine> row = achievement.CreateGuiLine(achievement.Object());
        return row;
    }
};

// The spins achievement names one machine and leaves out the spin on "gems", so it ends at 1. The
// coins achievement names none and counts both wins: 1000 + 5000 would be 6000, but the count
// stops at its target of 3000.
TEST_F(Achievements, CountOnlyTheirMachinesAndStopAtTheTarget) {
    Ref<SpinsCountAchievement> spins;
    Ref<WinCoinsAmountAchievement> coins;
    StartController([&](SceneObject& parent) {
        spins = Add<SpinsCountAchievement>(parent, 10);
        spins->machineIDs = {"fruits"};
        coins = Add<WinCoinsAmountAchievement>(parent, 3000);
    });
    (*GameEvents::SpinEvent)("fruits");
    (*GameEvents::SpinEvent)("gems");
    (*GameEvents::WinCoinsEvent)("gems", 1000);
    // Made at 1000 of 3000, so the row shows its reward and no button. The checks after the next
    // win read this same row, which has to follow the count without being made again.
    const Ref<AchievementsLine> row = Row(*coins);
    Step();
    EXPECT_TRUE(row->rewardGroup->IsActive());
    EXPECT_FALSE(row->getButton->Object().IsActive());

    (*GameEvents::WinCoinsEvent)("fruits", 5000);
    EXPECT_EQ(spins->CurrentCount(), 1);
    EXPECT_EQ(coins->CurrentCount(), 3000);
    EXPECT_EQ(row->countText->Text, "3000/3000");
    EXPECT_FALSE(row->rewardGroup->IsActive());
    EXPECT_TRUE(row->getButton->Object().IsActive());
}

// The wallet starts at 500 and the reward is 250, so 750 is right after any number of attempts to
// collect.
TEST_F(Achievements, PayOnceEvenAcrossARestart) {
    const auto start = [this] {
        Ref<WinCountAchievement> wins;
        StartController([&](SceneObject& parent) { wins = Add<WinCountAchievement>(parent, 2, 250); });
        return wins;
    };
    Ref<WinCountAchievement> wins = start();
    // The flag tells the player that a reward is waiting: off before the target, on once two wins
    // reach it, off again when the reward has been collected.
    auto& flag = Spawn<AchievementsGUIController>(
        [](AchievementsGUIController& made) { made.actionFlagImage = made.Object().Add<ui::Image>(); });
    Step();
    EXPECT_FALSE(flag.actionFlagImage->IsEnabled());
    (*GameEvents::WinEvent)("any");
    (*GameEvents::WinEvent)("any");
    EXPECT_TRUE(flag.actionFlagImage->IsEnabled());

    const Ref<AchievementsLine> row = Row(*wins);
    Step();
    const LogReader log(LogLevel::Debug);
    // Tries to collect in three ways: through the button, through the row's handler, and on the
    // achievement itself. Together they may add the 250 once.
    row->getButton->Clicked();
    EXPECT_EQ(log.Count("reward received"), 0);
    row->GetButton_Click();
    wins->OnGetRewardEvent();
    EXPECT_EQ(Coins(), 750);
    EXPECT_EQ(log.Count("reward received"), 1);
    EXPECT_FALSE(row->getButton->Object().IsActive());
    EXPECT_FALSE(flag.actionFlagImage->IsEnabled());

    Step();
    Restart();
    // The old Ref belongs to the session before the restart, so it is replaced by the achievement
    // of the new one.
    wins = start();
    wins->OnGetRewardEvent();
    (*GameEvents::WinEvent)("any");
    EXPECT_EQ(Coins(), 750);
    EXPECT_TRUE(wins->RewardReceived());
    // A target whose reward has been received no longer counts as achieved here, or the flag would
    // light up for nothing.
    EXPECT_FALSE(AchievementsController::Instance->HaveTargetAchieved());
}

TEST_F(Achievements, OneLoadedAtItsTargetListensNoMoreAndStillWaitsToBeCollected) {
    // The saved count has to be there before the controller starts, because it is loaded then. 5
    // of 5 puts the achievement at its target from the outset.
    Preferences::SetInt("achievement_count_spinscount", 5);
    Ref<SpinsCountAchievement> spins;
    StartController([&](SceneObject& parent) { spins = Add<SpinsCountAchievement>(parent, 5); });
    int changes = 0;
    // Counts notifications rather than reading the count, which would look the same if a spin were
    // still heard and merely cut off at the target.
    spins->ChangeCurrentCountEvent.Add(Unowned{[&changes] { ++changes; }});
    (*GameEvents::SpinEvent)("any");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(AchievementsController::Instance->HaveTargetAchieved());
    const Ref<AchievementsLine> row = Row(*spins);
    EXPECT_TRUE(row->getButton->Object().IsActive());
}

// A day is 24 hours on the clock, whether the game is open or not, as long as the time away does
// not itself break the row.
TEST_F(Achievements, TheDaysRowGrowsWithEachDayAndBreaksAfterADayAway) {
    const auto start = [this] {
        Ref<DaysRowAchievement> days;
        StartController([&](SceneObject& parent) { days = Add<DaysRowAchievement>(parent, 7); });
        return days;
    };
    Ref<DaysRowAchievement> days = start();
    for (const int day : {1, 2}) {
        WallClock::Jump(TimeSpan::FromHours(24));
        Step();
        EXPECT_EQ(days->CurrentCount(), day);
    }

    // Ten hours away continues the day; thirty break the row.
    WallClock::Jump(TimeSpan::FromHours(4));
    // Runs the game a little with the 4 hours on the clock, since they must still count after the
    // restart. From here 4 + 10 + 9 makes 23 hours and leaves the count at 2, and one more hour
    // completes the day and makes it 3.
    Wait(1.1f);
    Restart();
    WallClock::Jump(TimeSpan::FromHours(10));
    days = start();
    EXPECT_EQ(days->CurrentCount(), 2);
    WallClock::Jump(TimeSpan::FromHours(9));
    Step();
    EXPECT_EQ(days->CurrentCount(), 2);
    WallClock::Jump(TimeSpan::FromHours(1));
    Step();
    EXPECT_EQ(days->CurrentCount(), 3);

    Restart();
    WallClock::Jump(TimeSpan::FromHours(30));
    days = start();
    EXPECT_EQ(days->CurrentCount(), 0);
    // The break also starts the timer again from now; the 30 hours are neither paid as a day nor
    // carried over as 6 hours of the next.
    EXPECT_NEAR(SinceLastTick(days->timerName).TotalSeconds(), 0, 1);
}

TEST_F(Achievements, ThePopupShowsItsScrollFlagFromFourRows) {
    for (const int count : {3, 4}) {
        SCOPED_TRACE(count);
        Restart();
        StartController([&](SceneObject& parent) {
            for (int index = 0; index < count; ++index) {
                Add<SpinsCountAchievement>(parent, 10);
            }
        });
        AchievementsPU& popup = Spawn<AchievementsPU>([](AchievementsPU& made) {
            made.LinesParent = made.Object().AddChild("Lines");
            made.scrollFlag = made.Object().AddChild("Flag");
        });
        // Refreshing twice must replace the rows and not add a second set, so the child count
        // below still equals the number of achievements.
        popup.RefreshWindow();
        popup.RefreshWindow();
        Step();
        EXPECT_EQ(popup.LinesParent->ChildCount(), count);
        EXPECT_EQ(popup.scrollFlag->IsActive(), count >= 4);
    }
}

} // namespace
} // namespace palq::slot
