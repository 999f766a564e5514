#pragma once

#include "game/core/level/PanelType.hpp"
#include "game/match/pieces/Counted.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {

enum class HunterArriveAction { GenerateItem, GeneratePanel };

/// Climbs a cell with each move, and leaves a blocker where it gets to the top.
class HunterItem : public Counted<HunterItem, Item> {
public:
    // Set by the template.
    Ref<palq::Animator> anim;
    HunterArriveAction ArriveAction = HunterArriveAction::GeneratePanel;
    PanelType GeneratePanel = PanelType::StoneBlock;
    ItemType GenerateItem = ItemType::Normal;

    void Brust(Completion Complete, ItemType /*type*/) override { Complete({}); }
    void Take(Callback<> Complete) override;
    void MissionApply() override { CountGoal(MissionType::Hunter, MissionKind::Hunter); }

    /// Plays its grab.
    void playAnim();

private:
    void OnEnable() override;
};

} // namespace palq
