/*
 * Wears a bread down by one defence per hit, but holds it at 1 until PrepareBrust is set from
 * outside. Enabled breads share the CombineBreads list, which they leave when disabled or after a
 * released burst. Each hit ends in one Complete call, false when the bread only wobbled.
 */
#include "game/match/layers/CombineBreadPanel.hpp"

#include "engine/core/Log.hpp"
#include "engine/motion/Tween.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"

namespace palq {

void CombineBreadPanel::OnEnable() {
    CombineBreads->emplace_back(this);
}

void CombineBreadPanel::OnDisable() {
    Panel::OnDisable();
    std::erase(*CombineBreads, this);
    PrepareBrust = false;
}

void CombineBreadPanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    ShowDefence();
    PrepareBrust = false;
}

void CombineBreadPanel::Brust(Ref<Board> /*arroundRoot*/, Completion Complete) {
    constexpr Vec3 kTilt{0, 0, 10};
    constexpr float kTiltSeconds = 0.1f;

    Log::Debug("CombineBreadPanel::Brust: defence:{} -> {}, board index:{}", Defence, Defence - 1, m_Board->Index());
    // A hit during a wobble would otherwise start the next one from a tilted pose, and the yoyo
    // would return to that tilt.
    Tween::KillAll(*this);
    Object().SetLocalEulerAngles({});
    if (Defence == 1 && !PrepareBrust) {
        Sequence(*this).Append(
            Tween::LocalRotate(Object(), kTilt, kTiltSeconds).Ease(Ease::Linear).Loops(2, Loop::Yoyo));
        Log::Debug("CombineBreadPanel::Brust::keep: defence:{0}, board index:{1}", Defence, m_Board->Index());
        Complete(false, this);
        return;
    }

    --Defence;
    EffectSystem::Instance->BreadEffect(CellPosition(), 0);
    BoardSounds::Play(BoardSounds::kClearPanel);
    ShowDefence();
    Complete(true, this);
    if (PrepareBrust) {
        // A released bread leaves the list at once, without waiting for OnDisable.
        std::erase(*CombineBreads, this);
    }
}

void CombineBreadPanel::ShowDefence() {
    SetSprite(Defence);
    SetDisplayObject(Defence);
}

void CombineBreadPanel::SetDisplayObject(int defence) {
    // Defence 3 shows index 2; at 0 no index matches, so everything is hidden.
    for (int index = 0; index < std::ssize(DisplayObjects); ++index) {
        DisplayObjects[index]->SetActive(index == defence - 1);
    }
}

} // namespace palq
