/*
 * Turns the paddle for a second after CreateAnimation. Churn raises a flag, OnFrame rotates the
 * paddle while it is up, and Rest lowers it and straightens the paddle.
 */
#include "game/match/layers/IceCreamCreatorPanel.hpp"

#include "engine/render/SpriteRenderer.hpp"

namespace palq {

void IceCreamCreatorPanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    Rest();
}

void IceCreamCreatorPanel::CreateAnimation() {
    StartRoutine(Churn());
}

Routine IceCreamCreatorPanel::Churn() {
    constexpr float kChurnSeconds = 1;
    anim_iceCreamCreator = true;
    co_await Seconds(kChurnSeconds);
    Rest();
}

void IceCreamCreatorPanel::Rest() {
    anim_iceCreamCreator = false;
    AlphaAnimationRenderer->Object().SetLocalEulerAngles({});
}

void IceCreamCreatorPanel::OnFrame() {
    constexpr float kDegreesPerSecond = 360;
    if (anim_iceCreamCreator) {
        // Scaled by frame time, this makes about one full turn per churn, so Rest's reset hardly
        // shows.
        AlphaAnimationRenderer->Object().Rotate({0, 0, kDegreesPerSecond * Time::Delta()});
    }
}

} // namespace palq
