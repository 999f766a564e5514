#pragma once

#include "game/match/pieces/ColorFrames.hpp"
#include "game/match/pieces/Counted.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {

/// Takes another colour after every move.
class ChameleonItem : public Counted<ChameleonItem, Item> {
public:
    // Set by the template.
    ColorFrames List_IdleAnim;
    ColorFrames List_ChangeAnim;

    Ref<SpriteAnimation> SpriteAnim;

    void Init(Board& board, ItemType type, ColorType color, int val, bool copy) override;
    void SetSprite(int index) override;
    void Brust(Completion Complete, ItemType type) override;

    void PlayIdleAnimation(int skipframe);
    void Animation_Change(int skipframe);
    void Animation_Change_Reverse(int skipframe);
    /// The seconds that the present animation takes without its first frames.
    float GetAnimTime(int skipframe) const;

private:
    void OnCreate() override;

    const std::vector<Sprite>& ChangeFrames();
};

} // namespace palq
