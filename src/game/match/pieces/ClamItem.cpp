/*
 * Keeps the hits left in durability, shows them as a sprite, and reports the piece destroyed with
 * the hit that brings them to zero.
 */
#include "game/match/pieces/ClamItem.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"

namespace palq {

void ClamItem::Init(Board& board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, copy);
    // Follows Item::Init, whose colour may have set another sprite.
    SetDurability(InitDurability);
}

void ClamItem::Brust(Completion Complete, ItemType type) {
    SetDurability(durability - 1);
    m_EffectMgr->ClamEffect(m_Board->GetBoardPos());
    ShowBlast(type, ColorType::None);
    BoardSounds::Play(BoardSounds::kClearItem);
    Complete({.IsDestroy = durability == 0, .Durability = durability});
}

void ClamItem::MissionApply() {
    if (durability == 0) {
        CountGoal(MissionType::OrderN, MissionKind::Clam);
    }
}

void ClamItem::SetDurability(int value) {
    durability = value;
    // From 3, the first two hits show Sprites 1 and 0; the last keeps that sprite, as zero has
    // none.
    if (value > 0) {
        m_SpriteRender->Sprite = Sprites.at(value - 1);
    }
}

} // namespace palq
