/*
 * Fires the line, cross and bomb abilities and their bonus forms. Lines and crosses differ just in
 * their LineBlast, which FireLines turns into projectiles and one shot routine per direction,
 * while the bomb waits out a fuse and then lets BlastRings work outwards. The bonus forms burst
 * their cells directly instead. Lines and rings start beside the centre, so they leave the centre
 * cell itself to other code.
 */
#include <array>

#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/Item.hpp"

namespace palq {
namespace {

constexpr std::array kRow{SQR_DIR::LEFT, SQR_DIR::RIGHT};
constexpr std::array kColumn{SQR_DIR::TOP, SQR_DIR::BOTTOM};
constexpr std::array kDiagonals{SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT, SQR_DIR::BOTTOMRIGHT};

} // namespace

struct AbilitySystem::LineBlast {
    ItemType type;
    // A view, not a copy: it must point at arrays that outlive the routine, as kRow, kColumn and
    // kDiagonals do.
    std::span<const SQR_DIR> directions;
};

void AbilitySystem::Ability_LineX(Ref<Board> board, ColorType color) {
    StartRoutine(Co_Ability_LineX(std::move(board), color));
}

void AbilitySystem::Ability_LineY(Ref<Board> board, ColorType color) {
    StartRoutine(Co_Ability_LineY(std::move(board), color));
}

void AbilitySystem::Ability_Cross(Ref<Board> board, ColorType color) {
    StartRoutine(Co_Ability_Cross(std::move(board), color));
}

void AbilitySystem::Ability_Bomb(Ref<Board> board, Ref<Item> item, int range, Callback<> complete) {
    StartRoutine(Co_Ability_Bomb(std::move(board), std::move(item), range, std::move(complete)));
}

void AbilitySystem::Ability_BonusCross(Ref<Board> board) {
    StartRoutine(Co_Ability_BonusCross(std::move(board)));
}

void AbilitySystem::Ability_BonusBomb(Ref<Board> board, int range) {
    StartRoutine(Co_Ability_BonusBomb(std::move(board), range));
}

Routine AbilitySystem::Co_Ability_LineX(Ref<Board> board, ColorType color) {
    return FireLines(std::move(board), color, {ItemType::Line_X, kRow});
}

Routine AbilitySystem::Co_Ability_LineY(Ref<Board> board, ColorType color) {
    return FireLines(std::move(board), color, {ItemType::Line_Y, kColumn});
}

Routine AbilitySystem::Co_Ability_Cross(Ref<Board> board, ColorType color) {
    return FireLines(std::move(board), color, {ItemType::Line_C, kDiagonals});
}

Routine AbilitySystem::FireLines(Ref<Board> board, ColorType color, LineBlast blast) {
    Launch(AimProjectiles(*board, blast.directions, 1), color);
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelClearLine");
    for (const SQR_DIR dir : blast.directions) {
        StartRoutine(Shot_Dir(board->Neighbor(dir), dir, board->m_IsJamBoard, kUsualPace, blast.type));
    }
    // The shots run as routines of their own, so this one ends a frame later without waiting for
    // them.
    co_await NextFrame{};
}

Routine AbilitySystem::Co_Ability_Bomb(Ref<Board> board, Ref<Item> item, int range, Callback<> complete) {
    constexpr float kFuseSeconds = 0.6f;
    // The item that flashes need not stand in board: a butterfly carrying a bomb is passed
    // together with its target cell.
    m_EffectMgr->SignEffect(item->m_SpriteRender, 1, kFlashSeconds, kFuseSeconds);
    co_await Seconds(kFuseSeconds);

    m_EffectMgr->BombEffect(board->GetBoardPos(), item->m_Color, kBombAlpha);
    // Runs when the fuse ends, before the first ring bursts.
    complete();
    Rumble("AFX_LevelBombFire1", kLightShake);
    co_await BlastRings(board, range);
}

Routine AbilitySystem::BlastRings(Ref<Board> board, int range) {
    constexpr float kRingSeconds = 0.08f;
    // Rings start at 1, so range 2 bursts two rings 0.08 s apart, and range 0 bursts nothing.
    for (int ring = 1; ring <= range; ++ring) {
        BurstRing(board->GetBoardAround(ring, true), *board, ItemType::Bomb);
        co_await Seconds(kRingSeconds);
    }
}

Routine AbilitySystem::Co_Ability_BonusBomb(Ref<Board> board, int /*range*/) {
    constexpr float kFuseSeconds = 0.3f;
    m_EffectMgr->BombEffect(board->GetBoardPos(), board->m_Item->m_Color, kBombAlpha);
    co_await Seconds(kFuseSeconds);

    Rumble("AFX_LevelBombFire1", kLightShake);
    // Just these four neighbours burst, whatever the range; one that is null is skipped.
    for (const Ref<Board>& cell : {board->Top(), board->Bottom(), board->Left(), board->Right()}) {
        if (cell) {
            cell->Brust(true, 0, true, false, ItemType::BonusBomb);
        }
    }
}

Routine AbilitySystem::Co_Ability_BonusCross(Ref<Board> board) {
    Launch(AimProjectiles(*board, kDiagonals, 1), board->m_Item->m_Color);
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelClearLine");
    for (const SQR_DIR dir : kDiagonals) {
        float distance = 0;
        for (const Ref<Board>& cell : board->GetBoardDir(dir, 0)) {
            // The postfix step gives the first listed cell no delay, the second BC_adddelay +
            // kShotSecondsPerCell, and the third twice that. Counting starts again for each
            // diagonal, so the four arms advance together.
            cell->Brust(true, (BC_adddelay + kShotSecondsPerCell) * distance++, true, false, ItemType::BonusCross);
        }
    }
    co_await NextFrame{};
}

} // namespace palq
