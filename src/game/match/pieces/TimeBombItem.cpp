/*
 * Counts a number down on a bomb piece and warns the player when it gets low. While enabled, a
 * piece listens to the shared SwitchingApply event, and each raise lowers m_Value by one through
 * SetTimeBombCount, which also updates the text. The two kinds of bomb supply their own first
 * count and warning.
 */
#include "game/match/pieces/TimeBombItem.hpp"

#include "engine/motion/Tween.hpp"
#include "engine/text/TextRenderer.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

void Pulse(SceneObject& bomb, float scale) {
    constexpr float kSwellSeconds = 0.3f;
    // Two yoyo loops swell the bomb and bring it back, 0.3 seconds each way.
    Tween::Scale(bomb, scale, kSwellSeconds).Loops(2, Loop::Yoyo);
}

} // namespace

void CountdownItem::OnEnable() {
    MatchModel::SwitchingApply->Add({this, &CountdownItem::SwitchingApply});
}

void CountdownItem::OnDisable() {
    Item::OnDisable();
    // Removal must name the same object and method that OnEnable added, or the piece would go on
    // counting while disabled.
    MatchModel::SwitchingApply->Remove({this, &CountdownItem::SwitchingApply});
}

void CountdownItem::Init(Board& board, ItemType type, ColorType color, int val, bool copy) {
    Item::Init(board, type, color, val, copy);
    firstset = true;
    // A copy carries on from the count it is given, and a new bomb takes its count from the level.
    SetTimeBombCount(copy ? val : FirstCount());
}

void CountdownItem::Brust(Completion Complete, ItemType /*type*/) {
    m_EffectMgr->TimeBombEffect(m_Board->GetBoardPos(), m_Color);
    BoardSounds::Play(BoardSounds::kClearItem);
    Complete({});
}

void CountdownItem::SetTimeBombCount(int count) {
    m_Value = count;
    m_TextMesh->Text = std::to_string(count);
    // The first count after Init never warns. A bomb that starts at 5 stays still and first pulses
    // at 4.
    if (!std::exchange(firstset, false)) {
        Warn();
    }
}

void CountdownItem::SwitchingApply() {
    if (!m_Board->m_IsIceCageBoard) {
        SetTimeBombCount(m_Value - 1);
    }
}

int TimeBombItem::FirstCount() const {
    return m_MatchMgr->LevelData->TimeBomb_FirstCount;
}

void TimeBombItem::Warn() {
    constexpr int kLowCount = 5;
    constexpr float kPulseScale = 1.5f;
    if (m_Value <= kLowCount) {
        Pulse(Object(), kPulseScale);
    }
}

int FireTimeBombItem::FirstCount() const {
    return m_MatchMgr->LevelData->FireTimeBomb_FirstCount;
}

void FireTimeBombItem::Warn() {
    constexpr int kLowCount = 3;
    constexpr float kPulseScale = 1.2f;
    constexpr Vec3 kTilt{0, 0, 10};
    constexpr float kTiltSeconds = 0.1f;
    if (m_Value > kLowCount) {
        return;
    }
    if (WarningMotion == FireTimeBombWarningMotion::Scale) {
        Pulse(Object(), kPulseScale);
    } else {
        Tween::Rotate(Object(), kTilt, kTiltSeconds).Ease(Ease::Linear).Loops(2, Loop::Yoyo);
    }
}

} // namespace palq
