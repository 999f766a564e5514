/*
 * Keeps a looping idle animation running on a coloured piece, and bursts it with an effect and a
 * sound before reporting completion at once. Init and SetSprite both restart the loop, after the
 * base class has done its own part.
 */
#include "game/match/pieces/JellyBearItem.hpp"

#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"

namespace palq {

void JellyBearItem::OnCreate() {
    Item::OnCreate();
    SpriteAnim = Object().GetInChildren<SpriteAnimation>();
}

void JellyBearItem::Init(Board& board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, copy);
    PlayIdleAnimation(0);
}

void JellyBearItem::SetSprite(int index) {
    Item::SetSprite(index);
    PlayIdleAnimation(0);
}

void JellyBearItem::Brust(Completion Complete, ItemType /*type*/) {
    m_EffectMgr->BrustEffet_NotPiece(m_Board->GetBoardPos(), m_Color);
    BoardSounds::Play(BoardSounds::kClearPanel);
    Complete({});
}

void JellyBearItem::PlayIdleAnimation(int skipframe) {
    // The index is worked out again on each call, so the loop follows whatever colour the piece
    // has now.
    const int color = ColorIndexOrRed("JellyBear idle color index is wrong: color is ");
    PlayFrames(*SpriteAnim, List_IdleAnim.at(color), Repeat::Forever, skipframe);
}

} // namespace palq
