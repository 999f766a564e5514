#pragma once

#include "game/match/pieces/ColorFrames.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {

class ParticleSystem;

/// Flies off to burst a cell that matters to the goals.
class ButterFlyItem : public Item {
public:
    /// The bool parameter of its animator that starts the idle motion of each colour.
    static constexpr std::array<std::string_view, kColorCount> kIdleParameters{"Red",  "Yellow", "Green",
                                                                               "Blue", "Purple", "Orange"};

    /// The flight frames of the first butterfly that was created, which all the others share.
    static inline Static<std::vector<std::vector<Sprite>>> List_FlyFrameInfo;

    // Set by the template. In flight it may swell, face left or right, and turn towards its target.
    bool ScaleMotion = true;
    bool FlipMotion = true;
    bool LookAtTarget = false;
    ColorFrames List_FlyAnimSprite;
    Ref<ParticleSystem> BackgroundParticle;

    Ref<SpriteAnimation> SpriteAnim;

    static void Reset() { List_FlyFrameInfo->clear(); }

    void Init(Board& board, ItemType type, ColorType color, int val, bool copy) override;
    void SetSprite(int index) override;
    void Brust(Completion Complete, ItemType type) override;
    bool CheckCombine(ItemType combinetype) const override { return combinetype == ItemType::Butterfly; }
    void CombineBrust(ItemType combinetype, Completion Complete) override;

    void ApplyParticleColor();
    Routine TransitIdleAnimation();
    void Animation_Stop();
    void Animation_Fly();

private:
    void OnCreate() override;
};

} // namespace palq
