/*
 * Plays the combinations of two swapped pieces among lines, crosses and bombs, centred on the cell
 * of Item::Swap_B. Two lines, or a line and a cross, are built from the single abilities, while a
 * bomb with a line or a cross goes through FireWide, steered by a WideBlast. Two bombs have a fuse
 * and rings of their own. The routines read the static swapped pieces as they begin, so these must
 * be set by then.
 */
#include <array>

#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/Depth.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/Item.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

void Swell(SceneObject& bomb) {
    constexpr float kScale = 1.5f;
    constexpr float kSeconds = 0.5f;
    Tween::Scale(bomb, kScale, kSeconds).Ease(Ease::OutCubic);
}

} // namespace

/// Four arms, each of three lanes.
struct AbilitySystem::WideBlast {
    // Arm i uses headings[i] with lanes[i], so the two lists must keep the same order.
    std::array<SQR_DIR, 4> headings;
    /// For each arm, the centre's neighbours in which its lanes begin.
    std::array<std::array<SQR_DIR, 3>, 4> lanes;
    float projectileScale;
    float secondsAfterShots;
};

void AbilitySystem::Ability_LineLine() {
    StartRoutine(Co_Ability_LineLine());
}

void AbilitySystem::Ability_CrossLine() {
    StartRoutine(Co_Ability_CrossLine());
}

void AbilitySystem::Ability_BombLine(ColorType color, Callback<> complete) {
    StartRoutine(Co_Ability_BombLine(color, std::move(complete)));
}

void AbilitySystem::Ability_BombCross(ColorType color, Callback<> complete) {
    StartRoutine(Co_Ability_BombCross(color, std::move(complete)));
}

void AbilitySystem::Ability_BombBomb(Ref<Board> board, int range, Callback<> complete) {
    StartRoutine(Co_Ability_BombBomb(std::move(board), range, std::move(complete)));
}

Routine AbilitySystem::Co_Ability_LineLine() {
    RemoveSwappedPieces();
    // Whichever way the two lines pointed, one row and one column are fired. Swap_B's cell is read
    // after the removal, so the removed piece must still name it.
    Ability_LineX(Item::Swap_B->m_Board, Item::Swap_B->m_Color);
    Ability_LineY(Item::Swap_B->m_Board, Item::Swap_B->m_Color);
    co_await NextFrame{};
}

Routine AbilitySystem::Co_Ability_CrossLine() {
    // This also removes the swapped pieces, so just the diagonals are left to add, for eight arms
    // in all.
    Ability_LineLine();
    Ability_Cross(Item::Swap_B->m_Board, Item::Swap_B->m_Color);
    co_await NextFrame{};
}

Routine AbilitySystem::Co_Ability_BombLine(ColorType color, Callback<> complete) {
    using enum SQR_DIR;
    // Each arm is a band three cells wide. The TOP arm starts at the LEFT, TOP and RIGHT
    // neighbours, so its outer lanes run up the adjoining columns from the centre's own row.
    return FireWide(color, std::move(complete),
                    {.headings = {TOP, BOTTOM, RIGHT, LEFT},
                     .lanes = {{{LEFT, TOP, RIGHT}, {LEFT, BOTTOM, RIGHT}, {TOP, RIGHT, BOTTOM}, {TOP, LEFT, BOTTOM}}},
                     .projectileScale = 3,
                     .secondsAfterShots = 0.1f});
}

Routine AbilitySystem::Co_Ability_BombCross(ColorType color, Callback<> complete) {
    using enum SQR_DIR;
    // The TOPLEFT arm has one lane on the diagonal itself and two beside it, which start at TOP
    // and LEFT and run parallel to it.
    return FireWide(
        color, std::move(complete),
        {.headings = {TOPLEFT, BOTTOMRIGHT, TOPRIGHT, BOTTOMLEFT},
         .lanes =
             {{{TOP, LEFT, TOPLEFT}, {BOTTOM, RIGHT, BOTTOMRIGHT}, {TOP, RIGHT, TOPRIGHT}, {BOTTOM, LEFT, BOTTOMLEFT}}},
         .projectileScale = 2,
         .secondsAfterShots = 0.3f});
}

Routine AbilitySystem::FireWide(ColorType color, Callback<> complete, WideBlast blast) {
    constexpr float kSecondsBeforeAiming = 0.1f;
    constexpr float kFuseSeconds = 0.8f;

    m_MatchMgr->SpecialEffect = true;
    const Ref<Board> Board_A = Item::Swap_A->m_Board;
    const Ref<Board> Board_B = Item::Swap_B->m_Board;
    // The swap draws the bomb in front of its partner.
    const bool isFirstInFront = Item::Swap_A->Object().Position().z < Item::Swap_B->Object().Position().z;
    SceneObject& bomb = (isFirstInFront ? Item::Swap_A : Item::Swap_B)->Object();
    Swell(bomb);
    m_EffectMgr->ItemCombineEffect(bomb.Position());
    co_await Seconds(kSecondsBeforeAiming);

    // Aimed before the fuse and launched after it, so the projectiles stand ready for 0.8 s.
    const Projectiles projectiels = AimProjectiles(*Board_B, blast.headings, blast.projectileScale);
    co_await Seconds(kFuseSeconds);

    Board_A->CombineBrust(ItemType::None);
    Board_B->CombineBrust(ItemType::None);
    Launch(projectiels, color);
    complete();
    for (std::size_t arm = 0; arm < blast.headings.size(); ++arm) {
        for (const SQR_DIR lane : blast.lanes.at(arm)) {
            StartRoutine(
                BigShot_Dir(Board_B->Neighbor(lane), blast.headings.at(arm), Board_B->m_IsJamBoard, ItemType::None));
        }
    }
    // A fixed time rather than a wait for the twelve shots, which go on in their own routines.
    co_await Seconds(blast.secondsAfterShots);
    m_MatchMgr->SpecialEffect = false;
}

Routine AbilitySystem::Co_Ability_BombBomb(Ref<Board> /*board*/, int range, Callback<> complete) {
    constexpr float kFuseSeconds = 0.8f;
    constexpr float kRingSeconds = 0.1f;

    const Ref<Board> Board_B = Item::Swap_B->m_Board;
    // Swap_A is the piece that swells and flashes, while the explosion and the rings centre on the
    // cell of Swap_B.
    const Ref<Item> bomb = Item::Swap_A;
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelSpawnItem");
    BringNearer(bomb->Object(), 1);
    // Stops motions still running on the piece, so they cannot fight the swell that starts a frame
    // later.
    Tween::KillAll(bomb->Object());
    co_await NextFrame{};

    Swell(bomb->Object());
    m_EffectMgr->SignEffect(bomb->m_SpriteRender, 1, kFlashSeconds, kFuseSeconds);
    co_await Seconds(kFuseSeconds);

    m_EffectMgr->BombBigEffect(Board_B->GetBoardPos());
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelBombFire1");
    Board_B->CombineBrust(ItemType::None);
    complete();
    for (int ring = 1; ring <= range; ++ring) {
        BurstRing(Board_B->GetBoardAround(ring, true), *Board_B, ItemType::None);
        co_await Seconds(kRingSeconds);
    }
}

} // namespace palq
