/*
 * Draws the piece from frame lists chosen by its colour: idle frames loop and start again with
 * each new sprite, while change frames play once, forwards or backwards. The lookups go through
 * ColorIndexOrRed, so a piece without a proper colour turns red first.
 */
#include "game/match/pieces/ChameleonItem.hpp"

#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"

namespace palq {

void ChameleonItem::OnCreate() {
    Item::OnCreate();
    SpriteAnim = Object().GetInChildren<SpriteAnimation>();
}

void ChameleonItem::Init(Board& board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, copy);
    // Item::Init reaches SetSprite only for a piece that has a colour, so for ColorType::None it
    // is this call that starts the idle frames, in red.
    PlayIdleAnimation(0);
}

void ChameleonItem::SetSprite(int index) {
    Item::SetSprite(index);
    PlayIdleAnimation(0);
}

void ChameleonItem::Brust(Completion Complete, ItemType type) {
    if (m_BrustEffect) {
        m_EffectMgr->ChameleonEffect(Object().Position(), m_Color);
        ShowBlast(type, ColorType::None);
    }
    Complete({});
}

void ChameleonItem::PlayIdleAnimation(int skipframe) {
    const int color = ColorIndexOrRed("Chameleon idle color index is wrong: color is ");
    PlayFrames(*SpriteAnim, List_IdleAnim.at(color), Repeat::Forever, skipframe);
}

void ChameleonItem::Animation_Change(int skipframe) {
    PlayFrames(*SpriteAnim, ChangeFrames(), Repeat::Once, skipframe);
    BoardSounds::Play(BoardSounds::kChangeColor);
}

void ChameleonItem::Animation_Change_Reverse(int skipframe) {
    const std::vector<Sprite>& frames = ChangeFrames();
    PlayFrames(*SpriteAnim, {frames.rbegin(), frames.rend()}, Repeat::Once, skipframe);
}

float ChameleonItem::GetAnimTime(int skipframe) const {
    // Reads the frames that PlayFrames set last, so start the animation first: 12 frames less 2,
    // at 20 a second, take 0.5 seconds.
    return static_cast<float>(std::ssize(SpriteAnim->Frames) - skipframe) / SpriteAnim->FramesPerSecond;
}

const std::vector<Sprite>& ChameleonItem::ChangeFrames() {
    return List_ChangeAnim.at(ColorIndexOrRed("Chameleon color index is wrong: color is "));
}

} // namespace palq
