/*
 * Works the colour bomb: it clears one colour, turns a colour into special pieces, or sweeps the
 * board when two of them meet. BurstColor serves the single use, the swap with a normal piece and
 * ColorThunder, and picks missiles or lasers by Game->RainbowDisplayType.
 * Co_Ability_RainBowChangeItem converts the matching pieces and then bursts them in turn.
 * FireAtEverything plays the show for two colour bombs and hands over to SweepBoard, which also
 * finishes the cheat ability.
 */
#include "engine/core/Random.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/Depth.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/NormalItem.hpp"
#include "game/match/pieces/RainbowItem.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

// 30 steps of 0.01 s give a charge of about 0.3 s.
constexpr int kChargeSteps = 30;
constexpr float kChargeStepSeconds = 0.01f;

/// Spins a colour bomb faster with each step.
void Charge(const RainbowItem& rainbow, int step) {
    constexpr float kFirstSpeed = 1.5f;
    constexpr float kSpeedPerStep = 0.9f;
    // Step 0 gives 1.5 and step 29 gives 1.5 + 0.9 * 29 = 27.6.
    rainbow.ani_Rainbow->Speed = kFirstSpeed + kSpeedPerStep * static_cast<float>(step);
}

void RaiseAboveBoard(RainbowItem& rainbow) {
    constexpr float kNearerBy = 2;
    BringNearer(rainbow.Object(), kNearerBy);
    rainbow.SetOrder(1);
}

EffectSystem::Items PiecesOf(const AbilitySystem::Boards& cells) {
    EffectSystem::Items pieces;
    for (const Ref<Board>& cell : cells) {
        if (cell->m_Item) {
            pieces.push_back(cell->m_Item);
        }
    }
    return pieces;
}

bool HasPieceOf(const Board& cell, ColorType color) {
    // m_ItemBrusting is also up on a cell reserved by a butterfly, so such a cell is passed over
    // as well as one already bursting.
    return cell.m_Item && cell.m_Item->m_Color == color && !cell.m_ItemBrusting;
}

bool CanBecome(const Ref<Item>& item, ItemType type) {
    // Other special pieces of the colour are left as they are: a butterfly stays when the type is
    // Bomb. Line_Y passes for Line_X because Convert chooses between the two at random. The item
    // must not be null, which HasPieceOf has checked first.
    return item.As<NormalItem>() || item->m_ItemType == type ||
           (type == ItemType::Line_X && item->m_ItemType == ItemType::Line_Y);
}

} // namespace

// One colour

void AbilitySystem::Ability_Rainbow(Ref<Board> board, Callback<> complete) {
    // No partner gives a colour here, so one is picked at random from AppearColor.
    StartRoutine(BurstColor(board, board->m_Item, Random::Pick(m_MatchMgr->AppearColor), std::move(complete)));
}

void AbilitySystem::Ability_RainbowNormal(Ref<Board> board, Callback<> complete) {
    const ColorType color = CellsOfSwap(*board).partner->m_Item->m_Color;
    StartRoutine(BurstColor(board, board->m_Item, color, std::move(complete)));
}

Routine AbilitySystem::BurstColor(Ref<Board> board, Ref<Item> item, ColorType color, Callback<> complete) {
    // Both routines take the same arguments and see to complete themselves, so callers need not
    // know which one runs.
    if (Game->RainbowDisplayType == RainbowDisplayType::Laser) {
        return Co_Ability_RainBowColorBrustB(std::move(board), std::move(item), color, std::move(complete));
    }
    return Co_Ability_RainBowColorBrustA(std::move(board), std::move(item), color, std::move(complete));
}

std::vector<Ref<Item>> AbilitySystem::DoomColor(ColorType color, float delay, const Board& source,
                                                float jamDelay) const {
    std::vector<Ref<Item>> doomed;
    // Nothing here waits, so the live list can be walked; the bursts themselves are put off by
    // delay seconds.
    for (const Ref<Board>& cell : m_MatchMgr->ListBoard) {
        if (HasPieceOf(*cell, color)) {
            doomed.push_back(cell->m_Item);
            cell->Brust(false, delay, true, false, ItemType::None);
            // The jam spreads when the source cell has it, with a delay of its own that can be
            // matched to a missile's landing.
            if (source.m_IsJamBoard) {
                cell->JamPanelCreate(jamDelay);
            }
        }
    }
    return doomed;
}

Routine AbilitySystem::Co_Ability_RainBowColorBrustA(Ref<Board> board, Ref<Item> item, ColorType color,
                                                     Callback<> complete) {
    constexpr float kSwollenScale = 2.5f;
    constexpr float kSwellSeconds = 0.4f;
    constexpr float kMissileSeconds = 0.5f;
    constexpr float kBurstSeconds = 1;

    const Ref<RainbowItem> rainbow = item.As<RainbowItem>();
    RaiseAboveBoard(*rainbow);
    Tween::Scale(rainbow->Object(), kSwollenScale, kSwellSeconds);
    for (int step = 0; step < kChargeSteps; ++step) {
        Charge(*rainbow, step);
        co_await Seconds(kChargeStepSeconds);
    }

    rainbow->Hit(1);
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelRainbow_Start");
    // The bursts are booked for 1 s from now, the missiles and the jam take 0.5 s, and complete
    // runs when the bursts are due, about 1.3 s after the start.
    for (const Ref<Item>& target : DoomColor(color, kBurstSeconds, *board, kMissileSeconds)) {
        m_EffectMgr->RainbowMissileEffect(rainbow->Object(), target, kMissileSeconds);
    }
    co_await Seconds(kBurstSeconds);

    SoundSystemImpl::Instance().PlaySfx("AFX_LevelRainbow_Fire");
    complete();
}

Routine AbilitySystem::Co_Ability_RainBowColorBrustB(Ref<Board> board, Ref<Item> item, ColorType color,
                                                     Callback<> complete) {
    constexpr float kBurstSeconds = 2.5f;
    constexpr float kSecondsBeforeCharge = 0.02f;
    constexpr float kLaserSeconds = 0.6f;

    const Ref<RainbowItem> rainbow = item.As<RainbowItem>();
    RaiseAboveBoard(*rainbow);
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelRainbow_Start");
    // Unlike with missiles, the targets are doomed before the charge, so they are settled from the
    // start. The 2.5 s delay leaves room for the 0.32 s before the lasers and for the lasers
    // themselves.
    const EffectSystem::Items targets = DoomColor(color, kBurstSeconds, *board, kBurstSeconds);
    rainbow->Hit(1);
    co_await Seconds(kSecondsBeforeCharge);
    for (int step = 0; step < kChargeSteps; ++step) {
        Charge(*rainbow, step);
        co_await Seconds(kChargeStepSeconds);
    }

    const auto finish = [complete] {
        SoundSystemImpl::Instance().PlaySfx("AFX_LevelRainbow_Fire");
        complete();
    };
    co_await m_EffectMgr->RainbowLaserEffects(rainbow->Object(), targets, kLaserSeconds, {this, finish});
}

// With another special piece

void AbilitySystem::Ability_RainbowButterfly(Ref<Board> board) {
    StartRoutine(Co_Ability_RainBowChangeItem(std::move(board), ItemType::Butterfly));
}

void AbilitySystem::Ability_RainbowLine(Ref<Board> board) {
    StartRoutine(Co_Ability_RainBowChangeItem(std::move(board), ItemType::Line_X));
}

void AbilitySystem::Ability_RainbowCross(Ref<Board> board) {
    StartRoutine(Co_Ability_RainBowChangeItem(std::move(board), ItemType::Line_C));
}

void AbilitySystem::Ability_RainbowBomb(Ref<Board> board) {
    StartRoutine(Co_Ability_RainBowChangeItem(std::move(board), ItemType::Bomb));
}

Routine AbilitySystem::Co_Ability_RainBowChangeItem(Ref<Board> board, ItemType type) {
    constexpr float kSecondsPerChange = 0.01f;
    constexpr float kPulseScale = 1.2f;
    constexpr float kPulseSeconds = 0.8f;
    constexpr float kQuiverSeconds = 1;
    constexpr float kSuspenseSeconds = 0.6f;
    constexpr float kSecondsPerBurst = 0.1f;

    m_MatchMgr->SpecialEffect = true;
    const SwappedCells cells = CellsOfSwap(*board);
    const ColorType color = cells.partner->m_Item->m_Color;
    EffectSystem::Items listBrustItem;
    // A copy of the list, since the loop waits between conversions and the board may change
    // meanwhile. The test is made when a cell's turn comes, so pieces that have begun to burst by
    // then are left out.
    for (const Ref<Board>& cell : Boards(m_MatchMgr->ListBoard)) {
        if (HasPieceOf(*cell, color) && CanBecome(cell->m_Item, type)) {
            listBrustItem.push_back(Convert(*cell, type, cells.centre->m_IsJamBoard));
            co_await Seconds(kSecondsPerChange);
        }
    }

    for (const Ref<Item>& item : listBrustItem) {
        Tween::Scale(item->Object(), kPulseScale, kPulseSeconds).Loops(2, Loop::Yoyo);
        EffectSystem::Quiver(item->Object(), kQuiverSeconds);
    }
    // The pulse would run for 1.6 s, two loops of 0.8 s, but KillAll below cuts it off after 0.6
    // s.
    co_await Seconds(kSuspenseSeconds);

    float place = 0;
    for (const Ref<Item>& item : listBrustItem) {
        Tween::KillAll(item->Object());
        // A caged piece outlives this burst, and must not stay swollen.
        item->Object().SetLocalScale(1);
        // The bursts follow one another at 0.1 s: the first piece at once, the fifth after 0.4 s.
        item->m_Board->Brust(false, kSecondsPerBurst * place++, true, false, ItemType::None);
    }
    m_MatchMgr->SpecialEffect = false;
}

Ref<Item> AbilitySystem::Convert(Board& cell, ItemType type, bool jam) const {
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelSpawnItem");
    const bool turnsUpright = type == ItemType::Line_X && Random::Range(0, 2) == 0;
    Ref<Item> special = cell.GenItem(turnsUpright ? ItemType::Line_Y : type, cell.m_Item->m_Color);
    m_EffectMgr->ItemChangeEffect(cell.GetBoardPos());
    if (jam) {
        cell.JamPanelCreate();
    }
    return special;
}

// With another colour bomb

void AbilitySystem::Ability_RainbowRainbow(Ref<Board> board, Callback<> complete) {
    StartRoutine(Game->RainbowDisplayType == RainbowDisplayType::Laser
                     ? Co_Ability_RainbowRainbowB(std::move(board), std::move(complete))
                     : Co_Ability_RainbowRainbowA(std::move(board), std::move(complete)));
}

Routine AbilitySystem::Co_Ability_RainbowRainbowA(Ref<Board> board, Callback<> complete) {
    constexpr float kSwollenScale = 2;
    constexpr float kSwellSeconds = 1;
    Tween::Scale(Item::Swap_A->Object(), kSwollenScale, kSwellSeconds);
    co_await FireAtEverything(board, complete, false);
}

Routine AbilitySystem::Co_Ability_RainbowRainbowB(Ref<Board> board, Callback<> complete) {
    constexpr float kHalfSpeed = 0.5f;
    Item::Swap_A.As<RainbowItem>()->Hit(kHalfSpeed);
    co_await FireAtEverything(board, complete, true);
}

Routine AbilitySystem::FireAtEverything(Ref<Board> board, Callback<> complete, bool lasers) {
    constexpr float kOpeningSeconds = 0.3f;
    constexpr float kFlashingSeconds = 0.7f;
    constexpr float kLaserSeconds = 0.01f;
    constexpr float kLaserShowSeconds = 2;
    constexpr float kMissileSeconds = 0.2f;
    constexpr float kSecondsPerMissile = 0.01f;
    constexpr float kSecondsAfterMissiles = 0.4f;

    m_MatchMgr->SpecialEffect = true;
    const SwappedCells cells = CellsOfSwap(*board);
    const Ref source = Item::Swap_A->Object();
    SoundSystemImpl::Instance().PlaySfx("AFX_LevelSpawnItem");
    BringNearer(*source, 1);
    co_await Seconds(kOpeningSeconds);

    // A colour bomb without this child object goes without the flash.
    if (const Ref<SceneObject> core = source->Find("Sprite/InSprite")) {
        m_EffectMgr->SignEffect(core->Get<SpriteRenderer>(), 1, kFlashSeconds, kFlashingSeconds);
    }
    const EffectSystem::Items targets = PiecesOf(m_MatchMgr->ListBoard);
    // The show runs beside this routine with an empty callback, so the waits below have to allow
    // enough time for it.
    StartRoutine(lasers
                     ? m_EffectMgr->Rainbow2xLaserEffects(source, targets, kLaserSeconds, {})
                     : m_EffectMgr->Rainbow2xMissileEffects(source, targets, kMissileSeconds, kSecondsPerMissile, {}));
    const Ref<RainbowItem> rain = board->m_Item.As<RainbowItem>();
    // Without a colour bomb in board the charge is skipped, along with its 0.3 s.
    for (int step = 0; rain && step < kChargeSteps; ++step) {
        Charge(*rain, step);
        co_await Seconds(kChargeStepSeconds);
    }
    // Lasers get a fixed 2 s, while missiles need more time the more targets there are: 80 give
    // 0.4 + 0.01 * 80 = 1.2 s.
    co_await Seconds(lasers ? kLaserShowSeconds
                            : kSecondsAfterMissiles + kSecondsPerMissile * static_cast<float>(targets.size()));
    co_await SweepBoard(cells, complete);
}

// Its callers raise SpecialEffect, and it lowers the flag after the last ring. complete comes
// first, then the two swapped cells burst, and rings 1 to kLastRing around the centre follow 0.1 s
// apart. The cells come by value, so a later swap does not change them.
Routine AbilitySystem::SweepBoard(SwappedCells cells, Callback<> complete) {
    constexpr float kRingSeconds = 0.1f;
    complete();
    cells.own->CombineBrust(ItemType::None);
    cells.partner->CombineBrust(ItemType::None);
    for (int ring = 1; ring <= kLastRing; ++ring) {
        BurstRing(cells.centre->GetBoardAround(ring, true), *cells.centre, ItemType::None);
        co_await Seconds(kRingSeconds);
    }
    m_MatchMgr->SpecialEffect = false;
}

} // namespace palq
