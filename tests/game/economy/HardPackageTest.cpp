/*
 * Checks when the hard package is offered after a failed level and what buying it grants. Each
 * test starts in the lobby on level 3 and goes through the simulated store. One follows the offer
 * through its cool-down; the other buys the product directly, since the grant must not depend on
 * the offer having been opened.
 */
#include "engine/core/DateTime.hpp"
#include "game/platform/store/InAppPurchaser.hpp"
#include "scenes/flow/FlowScene.hpp"
#include "support/LobbyTest.hpp"

namespace palq {
namespace {

class HardPackageTest : public LobbyTest {
protected:
    static constexpr int kLevel = 3;
    HardPackageTest() {
        StartAt(kLevel);
        WallClock::Jump(TimeSpan::FromHours(2));
    }

    bool IsOfferedAfterFailing(int difficulty) {
        // The failure and the chosen level and difficulty have to be in place before StartHud is
        // raised, as the offer is decided from them.
        Player().SSD_Save(kLevel, {.TotalFailureCount = 1});
        PerRun<FlowAssets>().PlayLevel->SetValue(kLevel);
        PerRun<FlowAssets>().PlayDifficult->SetValue(difficulty);
        PerRun<LobbyAssets>().StartHud->Raise();
        app.Wait(1);
        return app.State()["buttons"].Dump().find("BuyHardPackage") != std::string::npos;
    }
};

TEST_F(HardPackageTest, IsOfferedOnHardLevelsOnceForEachCoolDown) {
    EXPECT_FALSE(IsOfferedAfterFailing(0));
    ASSERT_TRUE(IsOfferedAfterFailing(1));
    app.Tap("BuyHardPackage");
    app.Tap("StoreConfirm");
    app.Wait(1);
    EXPECT_EQ(app.Gold(), 1200);
    // The same failure brings no second offer straight after the purchase; seven hours later it
    // does.
    EXPECT_FALSE(IsOfferedAfterFailing(1));
    WallClock::Jump(TimeSpan::FromHours(7));
    EXPECT_TRUE(IsOfferedAfterFailing(1));
}

TEST_F(HardPackageTest, IsGrantedThoughTheOfferWasNeverOpened) {
    const int hammers = Player().MyPowerItemCounts.at(0);
    InAppPurchaser::Instance->BuyProduct("com.tessary.palq.hardpackage");
    app.Tap("StoreConfirm");
    app.Wait(1);
    EXPECT_EQ(app.Gold(), 1200);
    EXPECT_EQ(Player().MyPowerItemCounts.at(0), hammers + 2);
}

} // namespace
} // namespace palq
