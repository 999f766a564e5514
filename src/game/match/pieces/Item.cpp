/*
 * Holds what the pieces share: set-up for each use, colour draws, burst reports and the start of a
 * fall. A pooled object keeps its old fields, so Init resets them and OnDisable ends the tweens,
 * calls and drop streak of the last use. Colour changes pass through SetColor to the virtual
 * SetSprite, where a kind can add its own look. A fall starts in DropAnim, which keeps count of
 * side drops in a row and then leaves the motion to m_ItemDrop.
 */
#include "game/match/pieces/Item.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/match/abilities/AbilitySystem.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/board/ObjectPoolSystem.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"

namespace palq {
namespace {

bool IsNearlyOne(float value) {
    // The tolerance grows with values above 1, as float rounding does.
    constexpr float kRelativeError = 1e-6f;
    return std::abs(value - 1) < kRelativeError * std::max(1.0f, std::abs(value));
}

} // namespace

void Item::OnCreate() {
    m_SpriteRender = Object().GetInChildren<SpriteRenderer>(IncludeInactive::Yes);
    // Inactive children are gathered too, so that SetTravelling also masks parts that are shown
    // later.
    renderers = Object().GetAllInChildren<Renderer>(IncludeInactive::Yes);
}

void Item::OnDisable() {
    StopDropAnimCheck();
    Tween::KillAll(*this);
    CancelAllCalls();
}

void Item::Init(Board& board, ItemType type, ColorType color, int val, bool /*copy*/) {
    m_MatchMgr = MatchModel::Instance;
    m_UIMgr = MatchFrameViewModel::Instance;
    m_EffectMgr = EffectSystem::Instance;
    m_AbilityMgr = AbilitySystem::Instance;

    SetVisible(true);
    SetTravelling(false);
    m_Board = board;
    m_Value = val;
    m_ItemType = type;
    ItemDestoryTime = kUsualDestroySeconds;
    m_BrustEffect = m_BrustScore = m_BrustArround = m_BrustSound = true;
    m_SkipBust = false;
    m_CreateAnim = false;
    m_WarpPassCount = 0;
    m_Conbinetype = m_CombineType = ItemType::None;
    m_ItemDrop.Init();

    Object().SetLocalScale(1);
    Object().SetLocalRotation(glm::identity<Quat>());
    m_SpriteRender->Object().SetLocalPosition({});
    // Must come before StopAllRoutines is relied on: that alone would leave IsDropAnimCheck set,
    // and StartDropAnimCheck would then take the dead streak for a running one.
    StopDropAnimCheck();
    StopAllRoutines();

    // Comes last because a random colour needs m_MatchMgr, and SetColor may run a subclass's
    // SetSprite, which should find the piece set up.
    SetColor(color == ColorType::Rnd ? GetColorRandom(true) : color);
}

void Item::Destroy() {
    ObjectPoolSystem::Instance->Restore(Object());
}

void Item::CombineBrust(ItemType combinetype, Completion /*Complete*/) {
    m_Conbinetype = combinetype;
    if (combinetype != ItemType::None) {
        m_CombineType = combinetype;
    }
}

void Item::CountGoal(MissionType type, MissionKind kind) {
    MissionViewModel::Instance->MissionApply(Object(), type, kind, 1);
}

Callback<> Item::ReportDestroyed(Completion complete) {
    return {this, [complete = std::move(complete)] { complete({}); }};
}

void Item::ReportDestroyedAfter(float seconds, Completion complete) {
    StartRoutine(ReportLater(seconds, std::move(complete)));
}

Routine Item::ReportLater(float seconds, Completion complete) {
    co_await Seconds(seconds);
    complete({});
}

void Item::ShowBlast(ItemType cause, ColorType color) const {
    if (cause != ItemType::None) {
        m_EffectMgr->LineBombEffect(m_Board->GetBoardPos(), color);
    }
}

void Item::SetSprite(int index) {
    // An index past the end is logged and leaves the present sprite in place.
    if (index >= std::ssize(List_KindSprite)) {
        Log::Error("이미지 갯수를 넘어가는 세팅 : {}", m_ItemType);
        return;
    }
    m_SpriteRender->Sprite = List_KindSprite.at(index);
}

void Item::SetVisible(bool visible) {
    m_SpriteRender->Object().SetActive(visible);
}

void Item::SetTravelling(bool travelling) {
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->Masking = travelling ? Masking::BehindMasks : Masking::None;
    }
}

void Item::SetColor(ColorType color) {
    m_Color = color;
    if (color != ColorType::None) {
        SetSprite(ToInt(color) - 1);
    }
}

void Item::SetColorRandom() {
    SetColor(GetColorRandom(true));
}

void Item::SetColorRandomOther() {
    SetColor(GetColorRandomOther(true));
}

ColorType Item::GetColorRandom(bool includecrazycolor) const {
    constexpr int kTenths = 10;
    const int colors = static_cast<int>(m_MatchMgr->AppearColor.size());
    const int chance = m_MatchMgr->DangerModeColorProb;
    // A chance below 1 means that no colour is held back. With a chance of 3, draws of 0, 1 and 2
    // let the last colour in.
    const bool includesLast = chance < 1 || (includecrazycolor && Random::Range(0, kTenths) < chance);
    return SelectColorRandom(includesLast ? colors : colors - 1);
}

ColorType Item::GetColorRandomOther(bool includecrazycolor) const {
    // The odds may leave no other colour.
    constexpr int kMostDraws = 200;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        if (const ColorType color = GetColorRandom(includecrazycolor); color != m_Color) {
            return color;
        }
    }
    return m_Color;
}

ColorType Item::SelectColorRandom(int apperCount) const {
    const std::vector<ColorType>& colors = m_MatchMgr->AppearColor;
    const auto oddsOf = [&](int index) { return m_MatchMgr->AppearColorProbability.at(colors.at(index)); };

    float sum = 0;
    for (int index = 0; index < apperCount; ++index) {
        sum += oddsOf(index);
    }
    // Scales the odds of the colours taking part to a sum of 1. Odds of 0.5, 0.3 and 0.2 with
    // apperCount 2 sum to 0.8, so the factor is 1.25 and the shares are 0.625 and 0.375; a draw of
    // 0.7 picks the second. A sum of zero keeps the factor at 1 to avoid dividing by it.
    const float factor = IsNearlyOne(sum) || sum == 0 ? 1 : 1 / sum;
    const float draw = Random::Value();

    float total = 0;
    for (int index = 0; index < apperCount; ++index) {
        total += factor * oddsOf(index);
        if (draw < total) {
            return colors[index];
        }
    }
    // Reached when all the odds are zero, or when rounding leaves the total just short of the
    // draw.
    return colors.at(0);
}

int Item::ColorIndexOrRed(std::string_view complaint) {
    if (m_Color < ColorType::RED || m_Color > ColorType::ORANGE) {
        Log::Error("{}{}", complaint, m_Color);
        m_Color = ColorType::RED;
        // The qualified call passes over overrides: ChameleonItem's would start the idle frames,
        // whose lookup comes back to this method.
        Item::SetSprite(0);
    }
    return ToInt(m_Color) - 1;
}

Routine Item::DropAnim(Vec3 des, bool Create, bool side, Ref<Board> bd, Callback<> onComplete, DROP_DIR drop_Dir) {
    SetTravelling(true);
    while (m_CreateAnim && Object().IsActiveInScene()) {
        co_await NextFrame();
    }
    if (!Object().IsActiveInScene()) {
        const Vec3 position = Object().Position();
        Log::Info("Item::DropAnim: the piece at ({}, {}, {}) is not active", position.x, position.y, position.z);
        // Its cell would otherwise wait for it for ever.
        onComplete();
        co_return;
    }

    // The side drop is counted before the fall starts, because Co_ItemDrop takes its speed from
    // the count: 5.2 for the first in a row, 6.4 for the second. A straight drop ends the streak.
    if (side) {
        StartDropAnimCheck();
    } else {
        StopDropAnimCheck();
    }
    StartRoutine(m_ItemDrop.Co_ItemDrop(this, des, Create, side, std::move(bd), std::move(onComplete), drop_Dir));
}

bool Item::StartDropAnimCheck() {
    constexpr int kPermissibleFrames = 2;
    // Renewed by each side drop, also when the streak is already running.
    permissibleFrame = kPermissibleFrames;
    ++m_ItemDrop.consecutively;
    if (IsDropAnimCheck) {
        return false;
    }
    streak = StartRoutine(DropAnimCheck());
    return true;
}

Routine Item::DropAnimCheck() {
    IsDropAnimCheck = true;
    do {
        co_await EndOfFrame();
    } while (m_Board->m_DropAnim || --permissibleFrame >= 0);
    StopDropAnimCheck();
}

void Item::StopDropAnimCheck() {
    // Clearing the flag in the test makes a repeated call do nothing. DropAnimCheck also ends
    // through here, so the count returns to zero whichever way the streak stops.
    if (std::exchange(IsDropAnimCheck, false)) {
        streak.Stop();
        m_ItemDrop.consecutively = 0;
    }
}

} // namespace palq
