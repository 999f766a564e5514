#pragma once

#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "messaging/Variables.hpp"

namespace palq {

/// Shows the star box: how far the player has come, or what was in it.
class StarBoxPopup : public Component {
public:
    // Set by the scene.
    Ref<BoolVariable> Visibility;
    Ref<IntegerVariable> Star;
    Ref<IntegerVariable> RequireStar;
    Ref<BoolVariable> AbleToComplete;
    Ref<StringsVariable> RewardItemNames;
    Ref<StringsVariable> RewardItemCounts;
    Ref<BoolVariable> VisibleAd;
    int MaxWidthStarGauge = 339;

    Ref<SceneObject> Root;
    Ref<SceneObject> CloseObject;
    Ref<SceneObject> OpenObject;
    std::vector<Ref<ui::Image>> RewardItemSprites;
    std::vector<Ref<ui::Label>> RewardItemCountLabels;
    Ref<ui::Image> StarGauge;
    Ref<ui::Label> StarCountLabel;
    Ref<SceneObject> RewardButtons;
    Ref<SceneObject> ReceiveButtons;

private:
    void OnCreate() override;
    void ShowRoot() const;
    void ShowBox() const;
    void ShowButtons() const;
    void ShowStars() const;
    void ShowItems() const;
    void ShowCounts() const;
};

} // namespace palq
