/*
 * Checks which buttons the shop offers on two platforms, and that a restore brings back the
 * ad-free purchase after a wipe.
 */
#include "game/core/settings/OSSettings.hpp"
#include "support/LobbyTest.hpp"

namespace palq {
namespace {

class ShopTest : public LobbyTest {
protected:
    static constexpr int kLevel = 5;

    void StartOn(TargetPlatform platform) {
        // Assigned before StartAt, so that the platform is settled by the time the shop opens.
        configure = [platform] { PerRun<SettingsAssets>().OS->Value().RuntimePlatform = platform; };
        StartAt(kLevel);
    }

    void OpenShop() {
        app.Tap("Shop");
        app.Wait(1);
    }

    // The name is searched for together with its quotes, so a button whose name merely contains it
    // does not count.
    bool Offers(std::string_view button) const {
        return app.State()["buttons"].Dump().find(fmt::format("\"{}\"", button)) != std::string::npos;
    }
};

TEST_F(ShopTest, OnAnIPhoneTheRestoreButtonHandsBackTheEndOfTheAdsThatAWipeLost) {
    StartOn(TargetPlatform::Ios);
    OpenShop();
    app.Tap("AdFree");
    app.Tap("StoreConfirm");
    app.Wait(1);
    ASSERT_TRUE(Player().IsAdsFree);

    app.Wipe();
    StartAt(kLevel);
    // Makes sure that the wipe really lost the purchase; otherwise the restore would have nothing
    // to prove.
    ASSERT_FALSE(Player().IsAdsFree);
    OpenShop();
    app.Tap("Restore");
    app.Wait(1);
    EXPECT_TRUE(Player().IsAdsFree);
    EXPECT_FALSE(Offers("AdFree"));
    // The restore gives back the end of the ads and pays no gold with it.
    EXPECT_EQ(app.Gold(), 0);
}

TEST_F(ShopTest, WhereTheStoreCannotRestoreThereIsNoRestoreButton) {
    StartOn(TargetPlatform::Android);
    OpenShop();
    EXPECT_TRUE(Offers("AdFree"));
    EXPECT_FALSE(Offers("Restore"));
}

} // namespace
} // namespace palq
