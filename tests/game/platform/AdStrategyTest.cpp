#include "game/platform/ads/AdSettings.hpp"
#include "game/platform/ads/BaseAd.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using enum AdSystem::AdType;

/// Counts its shows and hides.
class CountingAd : public BaseAd {
public:
    // Ready for every format or for none; whether the adapter serves a format is left to switches
    // such as Banner.
    bool IsReady(AdType /*type*/) const override { return ready; }
    void Show(AdType type, const std::string& location, const AdAction& rewarded, const AdAction& closed) override {
        BaseAd::Show(type, location, rewarded, closed);
        ++shows;
    }
    void Hide(AdType type) override {
        BaseAd::Hide(type);
        ++hides;
    }

    bool ready = true;
    int shows = 0;
    int hides = 0;
};

class AdStrategyTest : public EngineTest {
protected:
    CountingAd& AddAd() {
        auto& ad = ads.Object().Add<CountingAd>();
        ad.Active = true;
        return ad;
    }

    void UseSequence(AdSystem::AdType type) {
        // Appends a row, so a test can give several formats a sequence. UseRandom replaces the
        // whole list.
        ads.AdStrategies.push_back({type, AdSystem::AdStrategyType::Sequence, {{first, second, third}}});
    }

    void UseRandom(AdSystem::AdType type, float firstRatio, float secondRatio) {
        ads.AdStrategies = {{.Type = type, .RandomSettings = {{{first, firstRatio}, {second, secondRatio}}, third}}};
    }

    std::array<int, 3> ShowsAfter(int banners) {
        // The show counts start afresh on every call, but the hides keep adding up over the test.
        first.shows = second.shows = third.shows = 0;
        for (int show = 0; show < banners; ++show) {
            EXPECT_TRUE(ads.Show(Banner, "test"));
        }
        return {first.shows, second.shows, third.shows};
    }

    // Must stay ahead of the three below: members are initialised in the order they are declared,
    // and AddAd puts its adapter on this object.
    AdSystem& ads = Spawn<AdSystem>();
    CountingAd& first = AddAd();
    CountingAd& second = AddAd();
    CountingAd& third = AddAd();
};

TEST_F(AdStrategyTest, ASequenceHidesAllThatServeAndShowsTheFirstThatIsReady) {
    UseSequence(Banner);
    first.ready = false;
    second.Banner = false;
    EXPECT_EQ(ShowsAfter(1), (std::array{0, 0, 1}));
    // The first is hidden although it is not ready; the second has its banner switch off and is
    // left alone.
    EXPECT_EQ((std::array{first.hides, second.hides, third.hides}), (std::array{1, 0, 1}));
    EXPECT_TRUE(ads.IsShowing(Banner));

    third.ready = false;
    EXPECT_TRUE(ads.IsReady(Banner)) << "The format's switch is not consulted";
    EXPECT_FALSE(ads.Show(Banner, "test"));
    EXPECT_FALSE(ads.IsShowing(Banner));
}

TEST_F(AdStrategyTest, TheGateHoldsBackOnlyFullScreenAds) {
    UseSequence(Banner);
    UseSequence(Interstitial);
    UseSequence(Reward);
    EXPECT_TRUE(ads.Show(Interstitial, "test"));
    EXPECT_FALSE(ads.Show(Reward, "test"));
    // The single hide comes from the interstitial. The refused reward ad must stop at the gate
    // before it hides anything, and the banner passes the gate freely.
    EXPECT_EQ(first.hides, 1);
    EXPECT_TRUE(ads.Show(Banner, "test"));
    // No row was added for Native, and asking for its size throws.
    EXPECT_THROW(ads.GetAdSize(Native), std::runtime_error);
}

TEST_F(AdStrategyTest, ADrawFollowsTheWeightsAndPassesOnlyForward) {
    UseRandom(Banner, 0.75f, 0.25f);
    // A weight of 0.75 over 1000 draws gives about 750, and the margin of 50 leaves room for
    // chance.
    EXPECT_NEAR(ShowsAfter(1000)[0], 750, 50);
    EXPECT_EQ(third.shows, 0);

    first.ready = false;
    EXPECT_EQ(ShowsAfter(20), (std::array{0, 20, 0}));

    first.ready = true;
    second.ready = false;
    // The quarter that falls on the second goes on to the fallback and not back to the first,
    // although the first is ready: about 250 of 1000.
    EXPECT_NEAR(ShowsAfter(1000)[2], 250, 50);

    // Ratios this small count as nothing, so all twenty draws reach the fallback.
    UseRandom(Banner, 0.009f, 0.009f);
    EXPECT_EQ(ShowsAfter(20), (std::array{0, 0, 20}));

    // A settings file's ratios may be of any size: one below zero counts as none, and huge ones stay within an int.
    second.ready = true;
    UseRandom(Banner, -1e30f, 1);
    EXPECT_EQ(ShowsAfter(20), (std::array{0, 20, 0}));
    UseRandom(Banner, 1e30f, 1e30f);
    // Two equal weights share the draws evenly, however large they are.
    EXPECT_NEAR(ShowsAfter(1000)[0], 500, 60);
}

TEST_F(AdStrategyTest, AFallbackWithoutAnAdLeavesTheGateOpen) {
    // With both ratios at 0 the choice always falls to the third. If that has no ad, the gate must
    // not shut, or the show that follows would be refused.
    UseRandom(Reward, 0, 0);
    third.ready = false;
    EXPECT_FALSE(ads.Show(Reward, "test"));
    EXPECT_FALSE(ads.IsFullScreenAdShowing);

    third.ready = true;
    EXPECT_TRUE(ads.Show(Reward, "test"));
    EXPECT_TRUE(ads.IsFullScreenAdShowing);
}

TEST_F(AdStrategyTest, RowsAreFoundByTheirExactName) {
    const auto fails = [](const char* text) { return testing::ThrowsMessage<std::exception>(testing::StrEq(text)); };
    AdMobSettings adMob;
    adMob.RewardAds = {{{"Row", "earlier"}}, {{"Row", "later"}}};
    // Of two rows with one name the earlier wins, and case matters. An unknown name gives null
    // here, while the AppLovin lookup below throws.
    EXPECT_EQ(adMob.FindRewardedAd("Row")->AdUnitId, "earlier");
    EXPECT_EQ(adMob.FindRewardedAd("row"), nullptr);
    EXPECT_THAT([&] { adMob.CurrentNativeAd(); }, fails("Native Ad Count is 0"));
    EXPECT_THAT([] { AppLovinSettings().FindRewardAd("Row"); }, fails("Ad is none: Row"));
}

} // namespace
} // namespace palq
