/*
 * Works through coroutines that burst cells over time: a shot walks a list of cells, asks each one
 * to burst and hands the jam flag on from cell to cell, pausing in between. The two shot methods
 * only choose cells and pauses, and leave the walk to Shoot. Projectiles are aimed first and move
 * only once launched. OnStart has to run before anything that reads m_MatchMgr or m_EffectMgr,
 * whereas stopping and cancelling go through the singletons and do not depend on it.
 */
#include "game/match/abilities/AbilitySystem.hpp"

#include "engine/core/Random.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/Depth.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/effects/FXProjectile.hpp"
#include "game/match/layers/CakePanel.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

// Co_Shake spends one frame on each step, Co_Shake_Tile 0.02 seconds, so a single tile shakes for
// about 6 x 0.02 = 0.12 seconds.
constexpr int kShakeSteps = 6;

// Sign and size are drawn separately, which keeps the swing away from zero: a power of 0.05 gives
// 0.03 to 0.05 to either side. The power should not be below kLeastSwing, or the range is
// reversed.
float ShakeSwing(float power) {
    constexpr float kLeastSwing = 0.03f;
    const float sign = Random::ForLooks().Range(0, 2) == 0 ? 1 : -1;
    return sign * Random::ForLooks().Range(kLeastSwing, power);
}

Vec3 ShakeOffset(float power) {
    return Vec3{ShakeSwing(power), ShakeSwing(power), 0};
}

// The offset replaces the last one instead of adding to it, so a zero offset puts the sprites
// back. Empty cells are skipped.
void OffsetPieces(const AbilitySystem::Boards& cells, Vec3 offset) {
    for (const Ref<Board>& cell : cells) {
        if (cell->m_Item) {
            cell->m_Item->m_SpriteRender->Object().SetLocalPosition(offset);
        }
    }
}

/// The angles that point a projectile's forward axis that way.
Vec3 AnglesTowards(SQR_DIR heading) {
    // By SQR_DIR.
    constexpr std::array<Vec3, 9> kAngles{{{0, 0, 0},
                                           {-90, 90, 0},
                                           {90, -90, 0},
                                           {0, -90, 0},
                                           {0, 90, 0},
                                           {-45, 90, 0},
                                           {-45, -90, 0},
                                           {45, -90, 0},
                                           {45, 90, 0}}};
    return kAngles.at(ToInt(heading));
}

} // namespace

void AbilitySystem::OnCreate() {
    Instance = this;
}

void AbilitySystem::OnStart() {
    m_MatchMgr = MatchModel::Instance;
    m_EffectMgr = EffectSystem::Instance;
}

void AbilitySystem::StopAllAbility() {
    StopAllRoutines();
    // The routines would have cleared these at their ends. A match may begin before this component has started.
    MatchModel::Instance->SpecialEffect = false;
    BaseCakePanel::IsCakeAbility = false;
}

// Routines end first, so that none is left to start another tween after the kill. Tweens are
// registered under two owners, this component and the effect system, and both have to be cleared.
void AbilitySystem::CancelAll() {
    StopAllAbility();
    Tween::KillAll(*this);
    Tween::KillAll(EffectSystem::Instance);
}

// Without a board the list is empty and the routine ends at once.
Routine AbilitySystem::Shot_Dir(Ref<Board> board, SQR_DIR dir, bool jam, float brustTime, ItemType type) {
    const float pause = brustTime < 0 ? kShotSecondsPerCell : brustTime;
    return Shoot(board ? board->GetBoardDir(dir, 0) : Boards(), jam, type, pause, pause);
}

Routine AbilitySystem::BigShot_Dir(Ref<Board> board, SQR_DIR dir, bool jam, ItemType type) {
    // The diagonal pause is 1.4 times the straight one (0.04 x 1.4 = 0.056), close to the ratio of
    // the distances between cell centres.
    constexpr float kFirstStraightPause = 0.04f;
    constexpr float kFirstDiagonalPause = 0.056f;
    const bool isAimed = board && dir >= SQR_DIR::TOP && dir <= SQR_DIR::BOTTOMRIGHT;
    return Shoot(isAimed ? board->GetBoardDir(dir, 0) : Boards(), jam, type,
                 dir <= SQR_DIR::RIGHT ? kFirstStraightPause : kFirstDiagonalPause, kShotSecondsPerCell);
}

// Takes the cells by value, because the routine outlives the call that started it. With pauses of
// 0.04 and 0.08, three cells are hit at 0, 0.04 and 0.12 seconds.
Routine AbilitySystem::Shoot(Boards cells, bool jam, ItemType type, float firstPause, float laterPause) {
    for (const Ref<Board>& cell : cells) {
        cell->Brust(true, 0, true, false, type);
        // Tested after the burst request, so the blocker itself is still hit, but neither jam nor
        // the shot goes past it.
        if (cell->Holds(ItemType::Spiral) || cell->HasPanel(PanelType::S_Tree)) {
            co_return;
        }
        jam = cell->JamPanelCreateCountinue(jam);
        co_await Seconds(cell == cells.front() ? firstPause : laterPause);
    }
}

Routine AbilitySystem::Co_Shake(float power) {
    for (int step = 0; step < kShakeSteps; ++step) {
        // One offset serves the whole board, which therefore moves as a block. The list is read
        // again on each step, so pieces that arrived meanwhile are included.
        OffsetPieces(m_MatchMgr->ListBoard, ShakeOffset(power));
        co_await NextFrame{};
    }
    OffsetPieces(m_MatchMgr->ListBoard, {});
}

Routine AbilitySystem::Co_Shake_Tile(Ref<Board> board, float power) {
    constexpr float kStepSeconds = 0.02f;
    // Holds the piece and not the cell, so the shake follows a piece that moves and stops once it
    // is inactive.
    const Ref<Item> item = board ? board->m_Item : nullptr;
    for (int step = 0; item && item->Object().IsActive(); ++step) {
        SceneObject& sprite = item->m_SpriteRender->Object();
        if (step == kShakeSteps) {
            sprite.SetLocalPosition({});
            break;
        }
        sprite.SetLocalPosition(ShakeOffset(power));
        co_await Seconds(kStepSeconds);
    }
}

void AbilitySystem::Rumble(std::string_view sound, float power) {
    StartRoutine(Co_Shake(power));
    SoundSystemImpl::Instance().PlaySfx(sound);
}

Color AbilitySystem::ConvertColor(ColorType color) {
    return EffectSystem::GetLineColor(color);
}

AbilitySystem::Projectiles AbilitySystem::AimProjectiles(const Board& board, std::span<const SQR_DIR> headings,
                                                         float scale) const {
    constexpr float kSpeed = 20;
    constexpr float kNearerBy = 0.1f;
    Projectiles projectiles;
    for (const SQR_DIR heading : headings) {
        FXProjectile& projectile = m_EffectMgr->GetLineEffect();
        projectile.Object().SetLocalScale(scale);
        projectile.Object().SetLocalEulerAngles(AnglesTowards(heading));
        projectile.Speed = kSpeed;
        projectile.StartPosition = Nearer(board.GetBoardPos(), kNearerBy);
        projectiles.emplace_back(projectile);
    }
    return projectiles;
}

void AbilitySystem::Launch(const Projectiles& projectiles, ColorType color) {
    for (const Ref<FXProjectile>& projectile : projectiles) {
        projectile->Play(ConvertColor(color));
    }
}

// Unlike Shoot, this requests all the bursts within one call, with no pause and no blocker to end
// it.
void AbilitySystem::BurstRing(const Boards& ring, const Board& source, ItemType type) {
    for (const Ref<Board>& cell : ring) {
        cell->Brust(true, 0, true, false, type);
        if (source.m_IsJamBoard) {
            cell->JamPanelCreate();
        }
    }
}

// Needs both swapped pieces to be on their cells still. The centre is the cell of Swap_B either
// way; only own and partner trade places.
AbilitySystem::SwappedCells AbilitySystem::CellsOfSwap(const Board& board) {
    const Ref<Board>& a = Item::Swap_A->m_Board;
    const Ref<Board>& b = Item::Swap_B->m_Board;
    return board.Equals(*a) ? SwappedCells{a, b, b} : SwappedCells{b, a, b};
}

/// The cell of the piece that accepted the combination is bursting already, and ignores this.
void AbilitySystem::RemoveSwappedPieces() {
    Item::Swap_A->m_Board->CombineBrust(ItemType::None);
    Item::Swap_B->m_Board->CombineBrust(ItemType::None);
}

} // namespace palq
