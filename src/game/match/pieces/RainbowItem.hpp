#pragma once

#include "game/match/pieces/Item.hpp"

namespace palq {

/// The colour bomb, which takes every piece of one colour.
class RainbowItem : public Item {
public:
    // Set by the template.
    Ref<palq::Animator> ani_Rainbow;
    /// Optional, with the states "idle" and "hit_1".
    Ref<palq::Animator> ShapeAnimation;
    /// Optional, with the state "hit_1". Its object is shown only during a hit.
    Ref<palq::Animator> HitAnimation;

    /// The kinds that a colour bomb can be swapped with.
    static bool IsPartner(ItemType kind);

    void Init(Board& board, ItemType type, ColorType color, int val, bool copy) override;
    void Brust(Completion Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override { return IsPartner(combinetype); }
    void CombineBrust(ItemType combinetype, Completion Complete) override;
    void MissionApply() override;

    void SetOrder(int order);
    void Idle();
    void Hit(float timeScale);
    void SetThunder();
};

} // namespace palq
