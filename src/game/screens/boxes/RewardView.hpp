#pragma once

#include <string_view>

#include "engine/motion/ParticleSystem.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/Grid.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/economy/RewardVariables.hpp"

namespace palq {

/// One line of a RewardView.
class RewardViewItem : public Component {
public:
    Ref<ui::Image> Image;
    Ref<ui::Label> Name;

    void SetBoostItem(std::string_view imageName, BoostItemType item, int count) const;
    void SetPowerItem(std::string_view imageName, PowerItemType item, int count) const;
    void SetCoin(std::string_view imageName, int value) const;

private:
    void SetItem(std::string_view imageName, int nameIndex, int count) const;
};

/// What becomes of the ad button while no ad can be watched: the confirm button takes its place, or it is covered.
PALQ_ENUM(RewardViewRewardedAction, Confirm, Disable);

/// Lists a reward that is to be had for an ad. The list is read each time the box is shown.
class RewardView : public Component {
public:
    Ref<BoolVariable> Visibility;
    Ref<StringVariable> TitleText;
    Ref<StringVariable> MessageText;
    Ref<RewardItemsVariable> RewardItems;
    Ref<RewardGoldVariable> RewardGold;
    Ref<BoolVariable> EnableAd;
    Ref<BoolVariable> Rewarded;
    RewardViewRewardedAction RewardedAction = RewardViewRewardedAction::Confirm;

    Ref<SceneObject> Root;
    Ref<ui::Label> TitleLabel;
    Ref<ui::Label> MessageLabel;
    /// Holds both buttons.
    Ref<ui::Grid> ButtonGrid;
    Ref<SceneObject> ConfirmButton;
    Ref<SceneObject> RewardButton;
    Ref<SceneObject> RewardButtonCover;
    Ref<ui::Grid> ItemsGrid;
    /// Carries a RewardViewItem.
    Template ItemTemplate;
    Ref<ParticleSystem> SplashCoinEffect;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void UpdateButtons() const;
    void Splash() const;
    void OnVisibilityChanged();
    void ListReward() const;
    RewardViewItem& AddLine() const;
    Routine LayOutLines();
};

} // namespace palq
