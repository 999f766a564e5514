/*
 * Raises a native ad's Refresh event at chosen distances on the wall clock and reads from the
 * debug log whether a load followed.
 */
#include "engine/core/DateTime.hpp"
#include "game/economy/NativeAdViewModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "support/LobbyTest.hpp"

namespace palq {
namespace {

using NativeAdTest = LobbyTest;

TEST_F(NativeAdTest, ARefreshLoadsOnlyWhenAdsAreOnAndTheIntervalHasPassed) {
    StartAt(3);
    const NativeAdViewModelProperties ad{.GameSettings = PerRun<SettingsAssets>().Game,
                                         .UseNativeAd = MakeVariable<BoolVariable>("Use", true),
                                         .Load = Asset::Create<GameEvent>("Load"),
                                         .Refresh = Asset::Create<GameEvent>("Refresh")};
    MakeVariable<NativeAdViewModel>("Ad", ad);
    ad.Load->Raise();
    const auto reloadsAfter = [&](double seconds) {
        WallClock::Jump(TimeSpan::FromSeconds(seconds));
        LogReader log{LogLevel::Debug};
        ad.Refresh->Raise();
        return log.Count("load native ad") > 0;
    };
    const double interval = Settings().DynamicNativeAdsRefreshDuration;
    EXPECT_FALSE(reloadsAfter(interval - 1));
    // The jumps add up: interval - 1 and then 2 seconds put this refresh one second past the
    // interval. It starts the interval again, so the next one, 2 seconds later, loads nothing.
    EXPECT_TRUE(reloadsAfter(2));
    EXPECT_FALSE(reloadsAfter(2));
    ad.UseNativeAd->SetValue(false);
    // By now more than the interval has passed since the last load, so the switched-off variable
    // alone holds the ad back.
    EXPECT_FALSE(reloadsAfter(interval));
}

} // namespace
} // namespace palq
