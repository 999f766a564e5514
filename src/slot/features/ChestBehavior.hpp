#pragma once

#include <string>

#include "engine/render/Sprite.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "toolkit/tween/SimpleTween.hpp"

namespace palq::toolkit {
class CoinProcAnim;
}

namespace palq::slot {

/// One chest of the chests' bonus: it bounces in, and opens with a squash, a pulsing light, a coin fountain and its
/// amount. Its object holds its image and its button.
class ChestBehavior : public Component {
public:
    // Set by the scene.
    Ref<ui::Image> chestLight;
    Sprite closedChest;
    Sprite openedChest;
    Ref<SceneObject> coinsFountainPosition;
    Ref<ui::Label> coinsText;
    /// As the machine writes its amounts: "0,0" shows 12345 as 12,345 and 5 as 05.
    std::string coinsFormat = "0,0";
    /// The chest sinks a little as it opens.
    bool move = false;

    int Coins = 0;
    Ref<toolkit::CoinProcAnim> CoinsFountain;

    /// Grows from nothing once the delay is over.
    toolkit::SimpleTween::SimpleTweenObject& ScaleOut(float delay, Callback<> completion);
    void Open(Callback<> completion);
    void Click() { Open({}); }

private:
    void OnStart() override;
    void OnDestroy() override;
    void Squash(Callback<> next);
    void BounceBack(Callback<> next);
    void ShowOpen(Callback<> next);
    toolkit::SimpleTween::SimpleTweenObject& Scale(Vec3 from, Vec3 to, float seconds);
    std::string CoinsText() const;
};

} // namespace palq::slot
