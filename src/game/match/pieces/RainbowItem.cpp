/*
 * Runs the colour bomb: its choice of ability for each swap partner, its goals and its animations.
 * A burst alone goes straight to one ability, while CombineBrust first separates plain partners
 * from special ones. Completion is either handed to the ability or reported right after the
 * ability has been started, depending on the partner. Idle, Hit and SetThunder only change how the
 * piece looks.
 */
#include "game/match/pieces/RainbowItem.hpp"

#include <algorithm>
#include <array>

#include "engine/motion/Animator.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/match/abilities/AbilitySystem.hpp"

namespace palq {
namespace {

constexpr float kRestingSpin = 1.5f;
constexpr float kThunderSpin = 5.5f;

/// The partners that lend a colour bomb their colour and nothing more.
bool IsPlainPartner(ItemType kind) {
    constexpr std::array kKinds{ItemType::Normal,    ItemType::JellyBear, ItemType::TimeBomb, ItemType::Mystery,
                                ItemType::Chameleon, ItemType::JellyFox,  ItemType::Key,      ItemType::FireTimeBomb};
    return std::ranges::find(kKinds, kind) != kKinds.end();
}

void PlayAt(Animator& animator, std::string_view state, float speed) {
    animator.Speed = speed;
    animator.Play(state);
}

} // namespace

bool RainbowItem::IsPartner(ItemType kind) {
    // The range relies on the order of ItemType. A kind added between Butterfly and Rainbow
    // becomes a partner by itself, but CombineBrust merely completes for it until it gets a case
    // there.
    return IsPlainPartner(kind) || (kind >= ItemType::Butterfly && kind <= ItemType::Rainbow);
}

void RainbowItem::Init(Board& board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, copy);
    // Undoes SetThunder, so a piece that is set up again starts at the resting speed.
    ani_Rainbow->Speed = kRestingSpin;
    SetOrder(0);
    Idle();
}

void RainbowItem::Brust(Completion Complete, ItemType /*type*/) {
    m_AbilityMgr->Ability_Rainbow(m_Board, ReportDestroyed(std::move(Complete)));
}

void RainbowItem::CombineBrust(ItemType combinetype, Completion Complete) {
    Item::CombineBrust(combinetype, Complete);
    if (IsPlainPartner(combinetype)) {
        // Complete is wrapped and given to the ability, so this path must return before the report
        // at the end of the method.
        m_AbilityMgr->Ability_RainbowNormal(m_Board, ReportDestroyed(Complete));
        return;
    }
    switch (combinetype) {
    case ItemType::Butterfly:
        m_AbilityMgr->Ability_RainbowButterfly(m_Board);
        break;
    case ItemType::Line_X:
    case ItemType::Line_Y:
        m_AbilityMgr->Ability_RainbowLine(m_Board);
        break;
    case ItemType::Line_C:
        m_AbilityMgr->Ability_RainbowCross(m_Board);
        break;
    case ItemType::Bomb:
        m_AbilityMgr->Ability_RainbowBomb(m_Board);
        break;
    case ItemType::Rainbow:
        // Two colour bombs also hand Complete to the ability. A break here instead of the return
        // would report the destruction a second time.
        m_AbilityMgr->Ability_RainbowRainbow(m_Board, ReportDestroyed(Complete));
        return;
    default:
        Complete({});
        return;
    }
    ReportDestroyedAfter(0, std::move(Complete));
}

void RainbowItem::MissionApply() {
    CountGoal(MissionType::OrderS, MissionKind::Rainbow);
    switch (m_Conbinetype) {
    case ItemType::Line_X:
    case ItemType::Line_Y:
        CountGoal(MissionType::OrderS, MissionKind::Rainbow_Line);
        break;
    case ItemType::Line_C:
        CountGoal(MissionType::OrderS, MissionKind::Rainbow_Cross);
        break;
    case ItemType::Bomb:
        CountGoal(MissionType::OrderS, MissionKind::Rainbow_Bomb);
        break;
    case ItemType::Rainbow:
        CountGoal(MissionType::OrderS, MissionKind::Rainbow_Rainbow);
        break;
    // Plain partners and butterflies have no goal for the pair, so only the colour bomb itself
    // counts.
    default:
        break;
    }
}

void RainbowItem::SetOrder(int order) {
    // Inactive children are included because the hit object is hidden outside a hit and would
    // otherwise keep its old order.
    for (const Ref<SpriteRenderer>& sprite : Object().GetAllInChildren<SpriteRenderer>(IncludeInactive::Yes)) {
        sprite->SortingOrder = order;
    }
}

void RainbowItem::Idle() {
    if (ShapeAnimation) {
        PlayAt(*ShapeAnimation, "idle", 1);
    }
    if (HitAnimation) {
        HitAnimation->Object().SetActive(false);
    }
}

void RainbowItem::Hit(float timeScale) {
    constexpr float kSwollenScale = 1.2f;
    constexpr float kSwellSeconds = 1;
    if (ShapeAnimation) {
        PlayAt(*ShapeAnimation, "hit_1", timeScale);
    }
    if (HitAnimation) {
        HitAnimation->Object().SetActive(true);
        PlayAt(*HitAnimation, "hit_1", timeScale);
    }
    // The swelling takes one second whatever timeScale is, as that only sets the speed of the
    // animators.
    Tween::Scale(Object(), kSwollenScale, kSwellSeconds);
}

void RainbowItem::SetThunder() {
    ani_Rainbow->Speed = kThunderSpin;
}

} // namespace palq
