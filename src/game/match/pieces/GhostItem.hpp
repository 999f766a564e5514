#pragma once

#include "game/match/pieces/Item.hpp"

namespace palq {

class SpriteAnimation;

/// Sends owls at three plain pieces when it bursts or is swapped.
class GhostItem : public Item {
public:
    Ref<SpriteAnimation> SpriteAnim;

    void Init(Board& board, ItemType type, ColorType color, int val, bool copy) override;
    void Brust(Completion Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override;
    void CombineBrust(ItemType combinetype, Completion Complete) override;

    /// Lets its sprite drift up and down, or puts it back at the centre.
    void SetHovering(bool hovering);
    void InitSprite();
    void SetBrustSprite();
    /// Sends out a faint shock wave.
    void StartSound();
    void Animation_play();
    void Animation_Stop();

private:
    void OnCreate() override;
    void OnDisable() override;
};

} // namespace palq
