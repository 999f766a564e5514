#pragma once

#include <vector>

#include "toolkit/windows/PopUpsController.hpp"

namespace palq::toolkit {
class CoinProcAnim;
}

namespace palq::slot {

class ChestBehavior;

/// The chests' bonus: the chests under it bounce in, each with a random amount, and the one the player picks pays.
class ChestMiniGamePU : public toolkit::PopUpsController {
public:
    // Set by the scene.
    /// Takes the pointer while the chests come in and after the pick.
    Ref<SceneObject> touchBlocker;
    Ref<toolkit::CoinProcAnim> coinsFountain;
    int minCoinsInChest = 0;
    /// Included.
    int maxCoinsInChest = 0;

    std::vector<Ref<ChestBehavior>> chests;
    /// With the coins of the chest picked, once they are in the wallet.
    CallbackList<int> PaidEvent;

    void RefreshWindow() override;
    /// Keeps 0 <= min <= max.
    void Validate();

private:
    void Pick(ChestBehavior& chest);
    void ShowBlocker(bool shown) const;

    bool picked = false;
};

} // namespace palq::slot
