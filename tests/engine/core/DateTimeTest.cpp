/*
 * Checks dates as counts of ticks, their text form and the clock behind Now. The pure date tests
 * need no engine, while the clock tests restart it to see what carries over and to switch to real
 * time.
 */
#include "engine/core/DateTime.hpp"
#include "engine/core/Guid.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

constexpr std::string_view kPattern = "yyyy/MM/dd HH:mm:ss";

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime::UnixEpoch().ticks, 621'355'968'000'000'000);
    EXPECT_EQ(DateTime().Format(kPattern), "0001/01/01 00:00:00");

    // A day after February 28 is the 29th in a leap year, and 1.5 s after 23:59:58 is still that
    // day.
    const DateTime time = DateTime::Of(2024, 2, 28, 23, 59, 58).AddDays(1).AddSeconds(1.5);
    EXPECT_EQ(time.Format("MM/dd/yyyy_HH-mm-ss.fff"), "02/29/2024_23-59-59.500");
}

TEST(DateTime, ParsesOnlyDatesThatExist) {
    EXPECT_EQ(DateTime::Parse("2024/02/29 07:08:09", kPattern), DateTime::Of(2024, 2, 29, 7, 8, 9));
    // Besides days, months and hours out of range, this refuses other separators, a signed number
    // and the year 0.
    for (const char* text : {"", "2023/02/29 07:08:09", "2024/13/01 07:08:09", "2024/02/01 24:00:00",
                             "2024-02-01 07:08:09", "2024/02/01 -7:08:09", "0000/01/01 00:00:00"}) {
        EXPECT_FALSE(DateTime::Parse(text, kPattern)) << text;
    }
}

using WallClockTest = EngineTest;

TEST_F(WallClockTest, RunsThroughAPauseAJumpAndARestart) {
    const std::string firstGuid = NewGuid();
    engine->SetPaused(PauseReason::FocusLost, true);
    Wait(2);
    WallClock::Jump(TimeSpan::FromHours(25));
    Restart(engine->OptionsForRestart());
    Wait(1);
    // The 2 s of the pause, the jump of 25 hours and 1 s after the restart all count, from a start
    // at noon on January 15.
    EXPECT_EQ(DateTime::Now().Format(kPattern), "2025/01/16 13:00:03");

    const std::string guid = NewGuid();
    // The fixed 4 and the digit from 8 to b mark a random UUID, version 4.
    EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(guid, firstGuid);
    EXPECT_NE(guid, NewGuid());
}

TEST_F(WallClockTest, TheRealOneFollowsTheTimeZone) {
    // In this notation -1 means one hour ahead of UTC. Summer time begins on the last Sunday of
    // March at 2:00 local time, which is 1:00 UTC.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
    Restart({.clockStart = std::nullopt});
    EXPECT_NEAR((DateTime::UtcNow() - DateTime::UnixEpoch()).TotalSeconds(), std::time(nullptr), 5);

    const DateTime beforeSummerTime = DateTime::Of(2025, 3, 30, 0, 30);
    EXPECT_EQ(beforeSummerTime.ToLocalTime().Hour(), 1);
    // 1:30 UTC lies past the change, so the local hour goes from 1 straight to 3.
    EXPECT_EQ(beforeSummerTime.AddHours(1).ToLocalTime().Hour(), 3);
    EXPECT_EQ(beforeSummerTime.ToLocalTime().ToUniversalTime(), beforeSummerTime);
    // The zone belongs to the whole process, so it is taken back for the tests that follow.
    unsetenv("TZ");
    tzset();
}

} // namespace
} // namespace palq
