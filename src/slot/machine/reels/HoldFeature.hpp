#pragma once

#include <vector>

#include "engine/text/TextRenderer.hpp"
#include "toolkit/touch/SceneButton.hpp"

namespace palq::slot {

/// Keeps chosen reels still through the next spins, at a higher bet. A scene gives it one toggling SceneButton for each
/// reel, in reel order, and the labels that show the bet's multiplier.
class HoldFeature : public Component {
public:
    std::vector<Ref<TextRenderer>> multiplierText;
    /// Each needs canFixed.
    std::vector<Ref<toolkit::SceneButton>> holdButtons;
    /// Holding one more lets go of the reel held longest.
    int maxHold = 2;
    int betMultiplier_1 = 2;
    int betMultiplier_2 = 4;
    int betMultiplier_3 = 6;
    /// For four reels or more.
    int betMultiplier_4 = 8;

    CallbackList<int> ChangeBetMultiplierEvent;

    int Length() const { return static_cast<int>(holdButtons.size()); }
    const std::vector<bool>& GetHoldReels() const { return holdReels; }
    /// By the number of reels held; 1 for none.
    int GetMultiplier() const;

private:
    void OnStart() override;
    void ClickHandler(toolkit::SceneButton& button);
    void ShowMultiplier() const;

    std::vector<Ref<toolkit::SceneButton>> pressed;
    std::vector<bool> holdReels;
    int multiplier = 1;
};

} // namespace palq::slot
