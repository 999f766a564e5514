/*
 * Plays the board-wide and area abilities of the cheat, the cake, the jelly fox and the ghost.
 * Each entry method hands its work to a routine that raises SpecialEffect on the match model,
 * bursts cells ring by ring or target by target, and calls complete on the way. The routine lowers
 * SpecialEffect at its end, except that the cheat leaves this to SweepBoard.
 */
#include <algorithm>

#include "engine/core/Random.hpp"
#include "engine/motion/Tween.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/Depth.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/layers/CakePanel.hpp"
#include "game/match/pieces/GhostItem.hpp"
#include "game/match/pieces/NormalItem.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/turns/StepType.hpp"

namespace palq {
namespace {

// The links must agree both ways, so a piece that still names a cell now holding another piece
// does not count.
bool IsOnBoard(const Ref<Item>& item) {
    return item && item->m_Board && item->m_Board->m_Item == item;
}

} // namespace

// Needs two different swapped pieces that both still sit in their cells; otherwise nothing starts
// and complete is not called.
void AbilitySystem::Ability_Cheat(Ref<Board> board, Callback<> complete) {
    if (board && IsOnBoard(Item::Swap_A) && IsOnBoard(Item::Swap_B) && Item::Swap_A != Item::Swap_B) {
        StartRoutine(Co_Ability_Cheat(std::move(board), std::move(complete)));
    }
}

void AbilitySystem::Ability_CakePanel(Ref<Board> board, Callback<> complete) {
    StartRoutine(Co_Ability_CakePanel(std::move(board), std::move(complete)));
}

void AbilitySystem::Ability_JellyFox(Ref<Board> board, int range, Callback<> complete) {
    StartRoutine(Co_Ability_JellyFox(std::move(board), range, std::move(complete)));
}

void AbilitySystem::Ability_Ghost(Ref<Board> board, Callback<> complete, bool iscombine) {
    StartRoutine(Co_Ability_Ghost(std::move(board), std::move(complete), iscombine));
}

Routine AbilitySystem::Co_Ability_Cheat(Ref<Board> board, Callback<> complete) {
    constexpr float kOpeningSeconds = 0.3f;
    m_MatchMgr->SpecialEffect = true;
    // Taken before the wait, so the sweep uses the cells as they stood when the ability began.
    const SwappedCells cells = CellsOfSwap(*board);
    co_await Seconds(kOpeningSeconds);
    co_await SweepBoard(cells, complete);
}

Routine AbilitySystem::Co_Ability_CakePanel(Ref<Board> board, Callback<> complete) {
    constexpr float kFuseSeconds = 0.6f;
    constexpr float kRingSeconds = 0.15f;
    // The cells that touch the cake are spared.
    constexpr int kFirstRing = 2;

    m_MatchMgr->SpecialEffect = true;
    // The cake covers a 2x2 block with board at one corner. Half a tile along x and half a tile
    // against y gives the point where the four cells meet: a cell at (0, 0) with tiles of 1 gives
    // (0.5, -0.5).
    const Vec3 centre = board->GetBoardPos() + Vec3(MatchDefines::TileWidth, -MatchDefines::TileHeight, 0) / 2.0f;
    m_EffectMgr->PounderEffect(centre, ColorType::None);
    co_await Seconds(kFuseSeconds);

    m_EffectMgr->BombBigEffect(centre);
    complete();
    // The flag is static and so shared by the cake panels; it stays up until the last ring has had
    // its 0.15 s.
    BaseCakePanel::IsCakeAbility = true;
    for (int ring = kFirstRing; ring <= kLastRing; ++ring) {
        Boards cells = board->GetBoardAround2X2(ring, true);
        std::erase_if(cells, [](const Ref<Board>& cell) { return cell->m_IsCakeBoard; });
        BurstRing(cells, *board, ItemType::None);
        co_await Seconds(kRingSeconds);
    }
    m_MatchMgr->SpecialEffect = false;
    BaseCakePanel::IsCakeAbility = false;
}

Routine AbilitySystem::Co_Ability_JellyFox(Ref<Board> board, int range, Callback<> complete) {
    m_MatchMgr->SpecialEffect = true;
    m_EffectMgr->SmokeEffect(board->GetBoardPos());
    Rumble("AFX_LevelBombFire1", kLightShake);

    // With a next item, the landing cell is not burst and complete runs at once. Without one,
    // complete waits until the cell's burst is over.
    const bool sparesLanding = board->IsItemHaveNextItem();
    if (sparesLanding) {
        complete();
    } else {
        board->Brust(true, 0, true, false, ItemType::None);
    }
    for (int ring = 1; ring <= range; ++ring) {
        // There is no wait between rings, so they are all set off in the same frame.
        BurstRing(board->GetBoardAround(ring, true), *board, ItemType::None);
    }
    if (!sparesLanding) {
        while (board->m_ItemBrusting) {
            co_await NextFrame{};
        }
        complete();
    }

    // Skipped when the match is already in Matching, so that this step is not set a second time.
    if (m_MatchMgr->StepType != StepType::Matching) {
        m_MatchMgr->SetStep(StepType::Matching);
    }
    m_MatchMgr->SpecialEffect = false;
}

Routine AbilitySystem::Co_Ability_Ghost(Ref<Board> board, Callback<> complete, bool iscombine) {
    constexpr float kNearerBy = 2.5f;
    constexpr float kSwollenScale = 2;
    constexpr float kSwellSeconds = 0.5f;
    constexpr float kSecondsBeforeSpell = 0.19f;
    constexpr float kSpellSeconds = 1.11f;
    constexpr float kOwlSeconds = 0.5f;
    constexpr float kSecondsBetweenOwls = 0.1f;
    constexpr float kSecondsAfterOwls = 0.9f;

    m_MatchMgr->SpecialEffect = true;
    if (iscombine) {
        CellsOfSwap(*board).partner->Brust(false, 0, true, true, ItemType::None);
    }
    const Ref<GhostItem> ghost = board->m_Item.As<GhostItem>();
    ghost->SetBrustSprite();
    if (m_MatchMgr->FocusContainsItem<GhostItem>()) {
        m_MatchMgr->FocusInit();
    }
    BringNearer(ghost->Object(), kNearerBy);
    Tween::Scale(ghost->Object(), kSwollenScale, kSwellSeconds);
    co_await Seconds(kSecondsBeforeSpell);

    ghost->StartSound();
    ghost->Animation_play();
    co_await Seconds(kSpellSeconds);

    for (const Ref<Board>& target : ChooseOwlTargets()) {
        if (board->m_IsJamBoard) {
            target->JamPanelCreate(kOwlSeconds);
        }
        // Tweens end before routines resume, so what this burst finds in the cell is the owl's bomb.
        m_EffectMgr->OwlEffect(ghost->Object(), target, kOwlSeconds);
        target->Brust(false, kOwlSeconds, true, false, ItemType::None);
        co_await Seconds(kSecondsBetweenOwls);
    }
    // With three owls the last sets out at 1.5 s and lands at 2.0 s, and complete follows at 2.5
    // s.
    co_await Seconds(kSecondsAfterOwls);

    complete();
    ghost->InitSprite();
    m_MatchMgr->SpecialEffect = false;
}

AbilitySystem::Boards AbilitySystem::ChooseOwlTargets() const {
    constexpr std::size_t kOwls = 3;
    Boards candidates;
    AppendWhere(candidates, [](const Board& cell) { return static_cast<bool>(cell.m_Item.As<NormalItem>()); });
    // Up to three candidates are returned as they are; of five, the shuffle leaves a random three.
    // With none the list is empty and no owl flies.
    if (candidates.size() > kOwls) {
        Random::Shuffle(candidates);
        candidates.resize(kOwls);
    }
    return candidates;
}

} // namespace palq
