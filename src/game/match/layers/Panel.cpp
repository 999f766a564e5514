/*
 * Holds what the layers of a cell share: taking on a level's values, showing a sprite, reporting
 * to the goals and passing on a tap. Init sets m_Board and Defence, so a derived Init calls it
 * before it reads them. WearingPanel adds a hit that lowers Defence, redraws, runs the kind's
 * OnHit and answers last.
 */
#include "game/match/layers/Panel.hpp"

#include "engine/core/Random.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/match/board/Board.hpp"
#include "game/match/hud/MatchFrameViewModel.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"
#include "game/match/turns/StepType.hpp"

namespace palq {

void Panel::OnCreate() {
    m_SpriteRender = Object().GetInChildren<SpriteRenderer>(IncludeInactive::Yes);
}

void Panel::OnDisable() {
    // A tween left running could go on changing the layer in its next use.
    Tween::KillAll(*this);
}

void Panel::Init(Board& board, PanelType type, int def, int val, const std::string& /*addInfo*/) {
    SetVisible(true);
    m_Board = board;
    m_PanelType = type;
    Defence = def;
    Value = val;
    PanelDestoryTime = kUsualDestroySeconds;
}

void Panel::SetSprite(int def) {
    if (def >= 1 && def <= std::ssize(List_Sprite)) {
        m_SpriteRender->Sprite = List_Sprite[def - 1];
    }
}

void Panel::SetVisible(bool visible) {
    // A layer without a renderer is passed over here, whereas SetSprite needs one for a number in
    // range.
    if (m_SpriteRender) {
        m_SpriteRender->Object().SetActive(visible);
    }
}

void Panel::CountGoal(MissionType type, MissionKind kind) {
    MissionViewModel::Instance->MissionApply(Object(), type, kind, 1);
}

Vec3 Panel::CellPosition() const {
    return m_Board->GetBoardPos();
}

ColorType Panel::ColorOfDefence(int def) {
    const auto color = static_cast<ColorType>(def);
    // Rnd is drawn afresh at each call, so a caller that needs the same colour later has to keep
    // the answer.
    return color == ColorType::Rnd ? Random::Pick(MatchModel::Instance->AppearColor) : color;
}

void Panel::OnPointerDown(const PointerEvent& event) {
    const MatchModel& match = *MatchModel::Instance;
    if (event.button == PointerButton::Left && match.StepType == StepType::Wait &&
        match.TouchState == TouchState::CashItemUse && !match.IsSwitching()) {
        MatchFrameViewModel::Instance->CashItemUse(*m_Board);
    }
}

void WearingPanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

void WearingPanel::Brust(Ref<Board> /*arroundRoot*/, Completion Complete) {
    // Lowered first, so that OnHit sees the hits left: from 2, the first sprite is shown and OnHit
    // reads 1. At 0 the last sprite stays.
    SetSprite(--Defence);
    OnHit();
    Complete(true, this);
}

} // namespace palq
