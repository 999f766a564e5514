/*
 * Moves the scroll view a step closer to the target each frame, then snaps to it and switches off
 * once within half a unit.
 */
#include "engine/ui/Spring.hpp"

#include "engine/ui/ScrollView.hpp"

namespace palq::ui {

void Spring::Begin(Vec3 target, float strength) {
    Target = target;
    Strength = strength;
    SetEnabled(true);
}

void Spring::OnFrame() {
    constexpr float kNearEnough = 0.5f;
    const Ref<ScrollView> view = Object().Get<ScrollView>();
    const Vec3 goal = view->WithinEnds(Target);
    // Exponential decay keeps the pace independent of the frame rate: at Strength 10 and a delta
    // of 0.1, about 0.37 of the distance remains.
    const float remaining = std::exp(-Strength * Object().OwnClock().delta);
    const Vec3 place = Lerp(goal, Object().LocalPosition(), remaining);
    const bool arrived = glm::distance(place, goal) < kNearEnough;
    SetEnabled(!arrived);
    view->MoveTo(arrived ? goal : place);
}

} // namespace palq::ui
