/*
 * Carries out four effects aimed at one chosen cell: hammer, cross bomb, colour thunder and bomb.
 * The hammer bursts that cell alone and shakes its neighbours, while the others reach further
 * through the line shots, BurstColor and BlastRings.
 */
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/effects/Depth.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {
namespace {

constexpr float kHammerShake = 0.7f;
constexpr float kBombShake = 0.07f;

void BurstPlainly(Board& cell) {
    cell.Brust(false, 0, true, false, ItemType::None);
}

} // namespace

Routine AbilitySystem::Hammer(Ref<Board> board, Callback<> complete) {
    Rumble("AFX_LevelBombFire1", kHammerShake);
    for (const Ref<Board>& neighbour : {board->Top(), board->Bottom(), board->Left(), board->Right()}) {
        StartRoutine(Co_Shake_Tile(neighbour, kLightShake));
    }
    BurstPlainly(*board);
    co_await NextFrame{};
    complete();
}

Routine AbilitySystem::CrossBomb(Ref<Board> board, Callback<> complete) {
    Rumble("AFX_LevelBombFire2", kBombShake);
    // The lines start at the neighbours, so the chosen cell has to be burst here.
    BurstPlainly(*board);
    Ability_LineX(board, ColorType::None);
    Ability_LineY(board, ColorType::None);
    co_await NextFrame{};
    complete();
}

Routine AbilitySystem::ColorThunder(Ref<Board> board, Callback<> complete) {
    constexpr float kNearerBy = 2;
    m_EffectMgr->CashItemEffect(board->GetBoardPos());
    const Ref<Item> tapped = board->m_Item;
    // Noted before the piece is raised, because a caged piece that survives is put back here at
    // the end.
    const Vec3 restingPlace = tapped->Object().Position();
    BringNearer(tapped->Object(), kNearerBy);
    const Ref<Item> rb = board->CreateItem(ItemType::Rainbow, ColorType::None);
    // Waits for the whole colour burst, since the clean-up below must not take the colour bomb
    // away while it is still firing.
    co_await StartRoutine(BurstColor(board, rb, tapped->m_Color, complete));

    // This routine outlives a restart, after which the colour bomb may be a piece of the new board.
    if (rb->m_Board->m_Item != rb) {
        ObjectPoolSystem::Instance->Restore(rb->Object());
    }
    // A caged piece is still there, and belongs behind its cage.
    if (board->m_Item == tapped && board->IsPanelCage()) {
        tapped->Object().SetPosition(restingPlace);
    }
}

Routine AbilitySystem::Bomb(Ref<Board> board, int range, Callback<> /*complete*/) {
    Rumble("AFX_LevelBombFire2", kBombShake);
    BurstPlainly(*board);
    m_EffectMgr->BombEffect(board->GetBoardPos(), ColorType::None, kBombAlpha);
    StartRoutine(Co_Shake(kLightShake));
    co_await BlastRings(board, range);
}

} // namespace palq
