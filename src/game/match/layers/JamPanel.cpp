/*
 * Shows jam fully grown when set up by Init, and plays its growth frame by frame when Create
 * spreads it.
 */
#include "game/match/layers/JamPanel.hpp"

#include "game/match/effects/EffectSystem.hpp"
#include "game/match/pieces/BoardSounds.hpp"

namespace palq {
namespace {

constexpr int kFrameCount = 8;

} // namespace

void JamPanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(kFrameCount);
}

void JamPanel::Create() {
    StartRoutine(JamAnimationClip());
    EffectSystem::Instance->JamEffect(CellPosition());
    BoardSounds::Play(BoardSounds::kSpreadJam);
    // Jam is never hit, so its goal is counted here, as it appears.
    MissionApply();
}

Routine JamPanel::JamAnimationClip() {
    constexpr float kSecondsPerFrame = 0.05f;
    for (int frame = 1; frame <= kFrameCount; ++frame) {
        SetSprite(frame);
        // Eight frames of 0.05 seconds make the growth last 0.4 seconds.
        co_await Seconds(kSecondsPerFrame);
    }
}

} // namespace palq
