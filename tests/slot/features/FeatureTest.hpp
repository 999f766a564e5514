#pragma once

#include "slot/player/SlotPlayer.hpp"
#include "support/EngineTest.hpp"
#include "support/TempFolder.hpp"
#include "wheel/Sector.hpp"
#include "wheel/WheelController.hpp"

namespace palq::slot {

/// A wheel whose sectors pay the given coins.
inline Template WheelPaying(std::vector<int> coins) {
    return {"Wheel", [coins](SceneObject& root) {
                wheel::WheelController& wheel = root.Add<wheel::WheelController>();
                wheel.Reel = root.AddChild("Disc");
                wheel.spinButton = root.AddChild("Spin").Add<toolkit::SceneButton>();
                wheel.BackGroundButton = root.AddChild("Background").Add<toolkit::SceneButton>();
                for (const int gold : coins) {
                    wheel.Reel->AddChild("Sector").Add<wheel::Sector>().SetGold(gold);
                }
            }};
}

/// A slot scene's features beside a wallet that keeps its coins in a folder of its own, so that a test can quit and
/// come back.
class FeatureTest : public EngineTest {
protected:
    FeatureTest() {
        EngineTest::Restart({.dataDir = folder.Path()});
        StartWallet();
    }
    ~FeatureTest() override { engine.reset(); }

    /// Quits and starts again, with the wall clock going on where it was.
    void Restart() {
        EngineTest::Restart(engine->OptionsForRestart());
        StartWallet();
    }

    void StartWallet() {
        Spawn<SlotPlayer>([](SlotPlayer& wallet) { wallet.saveData = true; });
        Step();
    }

    std::int64_t Coins() const { return SlotPlayer::Instance->Coins(); }

    TempFolder folder;
};

} // namespace palq::slot
