/*
 * Follows the daily reward from the clock to the wallet. DailyRewardController decides which day
 * is due, DailyRewardGUIController opens the popup for it after the lobby starts, and a click on
 * the current row collects it. The tests move WallClock instead of waiting for days, and use
 * Restart() to tell time spent in the game from time away. RewardDay() is -1 while nothing is due,
 * and NextRewardDay() is the day that comes next.
 */
#include "engine/storage/Preferences.hpp"
#include "slot/features/DailyRewardController.hpp"
#include "slot/features/DailyRewardGUIController.hpp"
#include "slot/features/DailyRewardLine.hpp"
#include "slot/features/DailyRewardPU.hpp"
#include "slot/features/FeatureTest.hpp"

namespace palq::slot {
namespace {

constexpr int kShownDays = 7;

/// Day d pays 100 × (d + 1).
std::vector<GameReward> Rewards() {
    std::vector<GameReward> rewards(kShownDays);
    for (int day = 0; day < kShownDays; ++day) {
        rewards.at(day).coins = 100 * (day + 1);
    }
    return rewards;
}

/// A popup whose rows are all there but `missingDay`'s.
Template PopupWithout(int missingDay) {
    return PopupOf<DailyRewardPU>([missingDay](DailyRewardPU& popup, SceneObject& panel) {
        for (int day = 0; day < kShownDays; ++day) {
            if (day == missingDay) {
                // An empty reference keeps the place, so that the index of a row is still its day.
                popup.dailyRewardLines.emplace_back();
                continue;
            }
            SceneObject& row = panel.AddChild("Day");
            DailyRewardLine& line = row.Add<DailyRewardLine>();
            line.rewardReceivedImage = row.AddChild("Received").Add<ui::Image>();
            line.currentRewardImage = row.AddChild("Current").Add<ui::Image>();
            line.dayText = row.AddChild("Day").Add<ui::Label>(fmt::format("Day {}", day + 1));
            line.getButton = row.AddChild("Get").Add<ui::Button>();
            popup.dailyRewardLines.push_back(line);
        }
    });
}

// No day is -1, so this popup has all its rows.
const Template kPopup = PopupWithout(-1);

class DailyReward : public FeatureTest {
protected:
    /// The lobby's controller, popup opener and windows.
    DailyRewardController& OpenLobby(bool startFromZeroDayReward = false, bool repeatingRewards = true,
                                     const Template& popup = kPopup) {
        // The popup's opener is spawned before the controller, so it is already there when the
        // controller finds a reward due.
        StartGui();
        Spawn<DailyRewardGUIController>([&](DailyRewardGUIController& made) { made.dailyRewardPUTemplate = popup; });
        DailyRewardController& controller = Spawn<DailyRewardController>([&](DailyRewardController& made) {
            made.rewards = Rewards();
            made.startFromZeroDayReward = startFromZeroDayReward;
            made.repeatingRewards = repeatingRewards;
        });
        Step();
        return controller;
    }

    /// The open popup's current row, after the popup has come up.
    static int CurrentRow() {
        // The current row is the one whose button is shown. Two such rows fail the test, and none
        // gives -1. It looks into every row, so it cannot be used on a popup that lacks one.
        const Ref<DailyRewardPU> popup = Popups().at(0).As<DailyRewardPU>();
        int current = -1;
        for (int day = 0; day < kShownDays; ++day) {
            if (popup->dailyRewardLines.at(day)->getButton->Object().IsActive()) {
                EXPECT_EQ(current, -1);
                current = day;
            }
        }
        return current;
    }

    static void Collect() {
        const Ref<DailyRewardPU> popup = Popups().at(0).As<DailyRewardPU>();
        popup->dailyRewardLines.at(CurrentRow())->getButton->Clicked();
    }
};

// With startFromZeroDayReward on, day 0 is due at once, without a day's wait. The popup comes up
// between 1.4 and 1.6 seconds after the start.
TEST_F(DailyReward, TheFirstRunOffersDayZeroAndCollectingPaysItOnce) {
    DailyRewardController& controller = OpenLobby(true);
    Wait(1.4f);
    EXPECT_THAT(Popups(), testing::IsEmpty());
    Wait(0.2f);
    ASSERT_EQ(Popups().size(), 1);
    EXPECT_EQ(CurrentRow(), 0);

    Collect();
    const Ref<DailyRewardPU> popup = Popups().at(0).As<DailyRewardPU>();
    EXPECT_FALSE(popup->dailyRewardLines.at(0)->getButton->IsInteractable());
    // A second way to collect, tried right after the click: the wallet must hold 500 + 100 and not
    // 700. The popup then stays for a moment before it closes.
    popup->Apply_Click();
    EXPECT_EQ(Coins(), 600);
    EXPECT_EQ(controller.NextRewardDay(), 1);
    EXPECT_EQ(controller.RewardDay(), -1);
    Wait(1.4f);
    EXPECT_EQ(Popups().size(), 1);
    Wait(1);
    EXPECT_THAT(Popups(), testing::IsEmpty());
}

TEST_F(DailyReward, ARewardEarnedIsKeptUntilCollectedEvenByQuitting) {
    OpenLobby();
    WallClock::Jump(TimeSpan::FromHours(24));
    Step();
    // Earned but not collected; the restart that follows must find it still due.
    EXPECT_EQ(DailyRewardController::Instance->RewardDay(), 0);

    Restart();
    OpenLobby();
    Wait(2);
    ASSERT_EQ(Popups().size(), 1);
    EXPECT_EQ(CurrentRow(), 0);
    Collect();
    EXPECT_EQ(Coins(), 600);

    Step();
    // Once collected, the reward is gone for good, while the next day to pay is remembered as 1.
    Restart();
    OpenLobby();
    Wait(2);
    EXPECT_THAT(Popups(), testing::IsEmpty());
    EXPECT_EQ(DailyRewardController::Instance->NextRewardDay(), 1);
}

TEST_F(DailyReward, ADayAwayBreaksTheRowButAShorterOneOnlyPauses) {
    OpenLobby();
    for (int day = 0; day < 3; ++day) {
        WallClock::Jump(TimeSpan::FromHours(24));
        Step();
        // Collects without a popup. Three days taken this way leave day 3 as the next.
        DailyRewardController::Instance->ApplyReward(nullptr);
    }
    Wait(1.1f);
    Restart();
    // 20 hours away and 4 in the game complete the 24 hours, so the row goes on to day 3.
    WallClock::Jump(TimeSpan::FromHours(20));
    OpenLobby();
    WallClock::Jump(TimeSpan::FromHours(4));
    Step();
    EXPECT_EQ(DailyRewardController::Instance->RewardDay(), 3);

    DailyRewardController::Instance->ApplyReward(nullptr);
    Step();
    Restart();
    // 30 hours away are past the limit: the list goes back to day 0 and nothing is due. The day is
    // counted afresh from this start, so 23 hours are too few and the 24th brings day 0.
    WallClock::Jump(TimeSpan::FromHours(30));
    DailyRewardController& controller = OpenLobby();
    EXPECT_EQ(controller.NextRewardDay(), 0);
    EXPECT_EQ(controller.RewardDay(), -1);
    WallClock::Jump(TimeSpan::FromHours(23));
    Step();
    EXPECT_EQ(controller.RewardDay(), -1);
    WallClock::Jump(TimeSpan::FromHours(1));
    Step();
    EXPECT_EQ(controller.RewardDay(), 0);
}

TEST_F(DailyReward, PastTheLastDayTheListRepeatsOrItsLastRewardDoes) {
    // Day 9 is beyond the seven rewards. A repeating list gives 9 % 7 = 2, the row that pays 300;
    // otherwise the last row, 6, pays its 700 again.
    for (const auto& [repeating, row, paid] : {std::tuple(true, 2, 300), std::tuple(false, 6, 700)}) {
        SCOPED_TRACE(repeating);
        Restart();
        // Has to be saved before the lobby opens, since the controller reads it as it starts.
        Preferences::SetInt("nextrewarddaymodern", 9);
        OpenLobby(false, repeating);
        WallClock::Jump(TimeSpan::FromHours(24));
        Step();
        Wait(2);
        // A reward earned while the lobby is open does not bring up the popup; the next start
        // does.
        ASSERT_EQ(Popups().size(), 0);

        Restart();
        OpenLobby(false, repeating);
        Wait(2);
        EXPECT_EQ(CurrentRow(), row);
        // The wallet keeps the coins of the first pass, so the payment is measured as a
        // difference.
        const std::int64_t before = Coins();
        Collect();
        EXPECT_EQ(Coins() - before, paid);
        Wait(3);
        // Saved days outlive Restart(), so they are cleared here for the pass that follows.
        DailyRewardController::Instance->ResetData();
    }
}

TEST_F(DailyReward, APopupMissingARowShowsAndPaysWithTheOthers) {
    OpenLobby(true, true, PopupWithout(1));
    Wait(2);
    ASSERT_EQ(Popups().size(), 1);
    // Reads rows 0 and 2 directly, because CurrentRow() and Collect() would stumble over the empty
    // row 1.
    const Ref<DailyRewardPU> popup = Popups().at(0).As<DailyRewardPU>();
    EXPECT_TRUE(popup->dailyRewardLines.at(0)->getButton->Object().IsActive());
    EXPECT_FALSE(popup->dailyRewardLines.at(2)->getButton->Object().IsActive());
    popup->dailyRewardLines.at(0)->getButton->Clicked();
    EXPECT_EQ(Coins(), 600);
}

} // namespace
} // namespace palq::slot
