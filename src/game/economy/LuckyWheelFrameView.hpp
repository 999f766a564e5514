#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/ui/Label.hpp"
#include "messaging/Variables.hpp"

namespace palq {

class GameSettings;

/// Shows or hides the banner as the lucky wheel's options and the player's purchases say.
void ApplyLuckyWheelBannerRule(const GameSettings& settings, const std::string& location);

/// The controls round the lucky wheel: the spin buttons with their covers, the way out, the gold and the countdown.
class LuckyWheelFrameView : public Component {
public:
    Ref<BoolVariable> Visibility;
    Ref<StringVariable> SpinState;
    Ref<StringVariable> SpinFreeStatus;
    Ref<BoolVariable> VisibleSpinAd;
    Ref<BoolVariable> VisibleSpinFree;
    Ref<BoolVariable> VisibleSpinGold;
    Ref<IntegerVariable> Gold;
    Ref<FloatVariable> BannerWidth;
    Ref<FloatVariable> BannerHeight;
    Ref<palq::GameSettings> GameSettings;
    /// Each button has a cover that blocks it.
    Ref<SceneObject> SpinFreeButton;
    Ref<SceneObject> SpinFreeButtonDisable;
    Ref<SceneObject> SpinAdButton;
    Ref<SceneObject> SpinAdButtonDisable;
    Ref<SceneObject> SpinGoldButton;
    Ref<SceneObject> SpinGoldButtonDisable;
    Ref<SceneObject> ExitButton;
    Ref<SceneObject> VisibleRoot;
    Ref<ui::Label> GoldLabel;
    Ref<SceneObject> SpinFreeStatusRoot;
    Ref<ui::Label> SpinFreeStatusLabel;

    void SetVisible(bool visible) const;
    void Resize() const;

private:
    // Its subscriptions end with it.
    void OnStart() override;
    void Refresh() const;
    void CoverButtons() const;
    void ShowStatus() const;
    void ShowGold() const { GoldLabel->Text = std::to_string(Gold->Value()); }
};

} // namespace palq
