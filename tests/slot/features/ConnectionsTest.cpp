/*
 * Checks the places where other systems pay into the wallet: a wheel with a WheelStarter, a social
 * login and the shop. Each test spawns the listener, triggers the source and compares the wallet
 * with its starting 500 coins.
 */
#include "slot/features/FbEvents.hpp"
#include "slot/features/FeatureTest.hpp"
#include "slot/features/SlotPurchaseEvents.hpp"
#include "slot/features/WheelStarter.hpp"
#include "toolkit/shop/Purchaser.hpp"
#include "toolkit/social/FBholder.hpp"

namespace palq::slot {
namespace {

class Connections : public FeatureTest {};

TEST_F(Connections, AWheelOnItsOwnPaysEachSpinIntoTheWallet) {
    wheel::WheelController& wheel = *WheelPaying({25}).Instantiate().Get<wheel::WheelController>();
    wheel.Object().Add<WheelStarter>();
    Step(2);
    for (const int spins : {1, 2}) {
        // The wheel has to be free again before the next spin; the totals are then 525 and 550.
        ASSERT_FALSE(wheel.IsBlocked());
        wheel.StartSpin();
        Wait(3);
        EXPECT_EQ(Coins(), 500 + 25 * spins);
    }
}

// A failed login pays nothing, and of two successful ones the first brings 100 coins and the
// second none.
TEST_F(Connections, ALoginPaysItsBonusOnce) {
    Spawn<FbEvents>();
    Step();
    (*toolkit::FBholder::LoginEvent)(false, "");
    EXPECT_EQ(Coins(), 500);
    (*toolkit::FBholder::LoginEvent)(true, "");
    (*toolkit::FBholder::LoginEvent)(true, "");
    EXPECT_EQ(Coins(), 600);
}

TEST_F(Connections, BoughtCoinsGoIntoTheWallet) {
    toolkit::Purchaser& purchaser = Spawn<toolkit::Purchaser>([](toolkit::Purchaser& made) {
        made.consumable.resize(2);
        made.consumable.at(0).kProductID = "coins_small";
        made.consumable.at(1).kProductID = "coins_big";
    });
    Spawn<SlotPurchaseEvents>([](SlotPurchaseEvents& made) {
        // The purchaser does not offer "coins_gone". That entry must log one error and leave the
        // other two working: 500 + 25000 + 1000 = 26500.
        made.coinProducts = {{"coins_small", 1000}, {"coins_big", 25000}, {"coins_gone", 5}};
    });
    Step();
    EXPECT_EQ(TakeErrors("coins_gone"), 1);
    purchaser.BuyProductID("coins_big");
    purchaser.BuyProductID("coins_small");
    EXPECT_EQ(Coins(), 26500);
}

} // namespace
} // namespace palq::slot
