#pragma once

#include "engine/render/Screen.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "support/EngineTest.hpp"
#include "support/TempFolder.hpp"
#include "toolkit/windows/GuiController.hpp"
#include "toolkit/windows/GuiFader_v2.hpp"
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

/// A window whose root holds a Window, which `fill` sets up over a panel of the root.
template <class Window>
Template PopupOf(std::function<void(Window&, SceneObject& panel)> fill) {
    return {"Popup", [fill](SceneObject& root) {
                root.Add<ui::Widget>(Screen::Size());
                SceneObject& panel = root.AddChild("Panel");
                root.Add<toolkit::GuiFader_v2>().guiPanel = panel.Add<ui::Image>(Sprite(), Vec2(400, 300));
                fill(root.Add<Window>(), panel);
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

    static toolkit::GuiController& StartGui() { return Spawn<toolkit::GuiController>(); }

    static std::vector<Ref<toolkit::PopUpsController>> Popups() {
        return toolkit::GuiController::Instance->GetAllPopUps();
    }

    std::int64_t Coins() const { return SlotPlayer::Instance->Coins(); }

    TempFolder folder;
};

} // namespace palq::slot
