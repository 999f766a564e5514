#include <gmock/gmock.h>

#include "engine/core/DateTime.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "playtest/TestApp.hpp"

namespace palq {
namespace {

using testing::HasSubstr;

/// A player whose reward of today is claimed. The simulated clock begins at noon, in the hours of the reward.
class HotTimeTest : public testing::Test {
protected:
    HotTimeTest() { app.RestartAtLevel(3); }

    /// Restarts after the clock has been moved, and says what the player is offered and owns.
    std::string RestartAfter(TimeSpan jump) {
        WallClock::Jump(jump);
        app.Restart();
        app.WaitUntilLoaded();
        app.Wait(3);
        const Json state = app.State();
        return fmt::format("popups {} gold {} items {}", state.Find("popups")->Dump(), state.Find("gold")->Dump(),
                           state.Find("powerItems")->Dump());
    }

    TestApp app;
};

TEST_F(HotTimeTest, ADaysRewardIsPaidOnceWhicheverWayTheClockIsMoved) {
    const TimeSpan day = TimeSpan::FromDays(1);
    ASSERT_THAT(RestartAfter(day), HasSubstr("DailyReward"));
    app.Tap("Claim");
    app.WaitUntil("the reward to be claimed", [&] { return app.State().Find("popups")->Dump() == "[]"; });
    const std::string claimed = RestartAfter({});

    EXPECT_EQ(RestartAfter(TimeSpan() - day), claimed);
    EXPECT_EQ(RestartAfter(day), claimed);
    EXPECT_THAT(RestartAfter(day), HasSubstr("DailyReward"));
}

TEST_F(HotTimeTest, ADayStoredAsTheDayOfTheMonthAloneStillCounts) {
    // The simulated clock begins on the 15th.
    for (const auto& [stored, offered] : {std::pair{15, false}, {14, true}, {28, true}}) {
        SCOPED_TRACE(stored);
        PlayerPrefsModel::SetInt("LastHotTimeDay", stored);
        PlayerPrefsModel::SetBool("GetHotTimeRewarded", true);
        EXPECT_EQ(RestartAfter({}).find("DailyReward") != std::string::npos, offered);
    }
}

} // namespace
} // namespace palq
