/*
 * Shows the sprite for the panel's defence, and plays a fixed squash by inserting one scale tween
 * for each pose into a sequence.
 */
#include "game/match/layers/ArrivalPanel.hpp"

#include <array>

#include "engine/motion/Tween.hpp"

namespace palq {
namespace {

struct Pose {
    float at;
    float seconds;
    Vec2 scale;
    Ease ease;
};

// Flat by 0.2 seconds, held until 0.5, tall by 0.8 and level by 0.9; the last pose must be 1 by 1,
// or the panel stays distorted.
constexpr std::array<Pose, 3> kSquash{{
    {0, 0.2f, {1.2f, 0.7f}, Ease::OutQuart},
    {0.5f, 0.3f, {0.9f, 1.1f}, Ease::OutQuart},
    {0.8f, 0.1f, {1, 1}, Ease::Linear},
}};

} // namespace

void ArrivalPanel::Init(Board& board, PanelType type, int def, int val, const std::string& addInfo) {
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

void ArrivalPanel::ArvAnim() {
    const Sequence sequence(*this);
    for (const Pose& pose : kSquash) {
        sequence.Insert(pose.at, Tween::Scale(Object(), Vec3(pose.scale, 1), pose.seconds).Ease(pose.ease));
    }
}

} // namespace palq
