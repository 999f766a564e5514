#pragma once

#include "game/match/pieces/ColorFrames.hpp"
#include "game/match/pieces/Counted.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {

/// Climbs a cell with each move, and must be matched before it gets to the top.
class JellyBearItem : public Counted<JellyBearItem, Item> {
public:
    /// Set by the template.
    ColorFrames List_IdleAnim;

    Ref<SpriteAnimation> SpriteAnim;

    void Init(Board& board, ItemType type, ColorType color, int val, bool copy) override;
    void SetSprite(int index) override;
    void Brust(Completion Complete, ItemType type) override;
    void MissionApply() override { CountGoal(MissionType::Bear, MissionKind::Bear); }

    void PlayIdleAnimation(int skipframe);

private:
    void OnCreate() override;
};

} // namespace palq
