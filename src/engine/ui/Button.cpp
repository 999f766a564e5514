/*
 * A press sets a flag and starts a routine that eases the face down; leaving and re-entering raise
 * and sink it again without clearing the flag. A new goal stops the running routine first, so two
 * never pull the face different ways.
 */
#include "engine/ui/Button.hpp"

namespace palq::ui {

void Button::ResetState() {
    pressed = false;
    sinking.Stop();
    ShowSunk(0);
}

void Button::OnPointerEnter(const PointerEvent& /*event*/) {
    if (pressed) {
        SinkTo(1);
    }
}

void Button::OnPointerLeave(const PointerEvent& /*event*/) {
    if (pressed) {
        SinkTo(0);
    }
}

void Button::OnPointerDown(const PointerEvent& event) {
    if (Accepts(event)) {
        pressed = true;
        SinkTo(1);
    }
}

void Button::OnPointerUp(const PointerEvent& event) {
    if (Accepts(event)) {
        pressed = false;
        SinkTo(0);
    }
}

void Button::OnClick(const PointerEvent& event) {
    if (Accepts(event)) {
        Clicked();
    }
}

void Button::SinkTo(float goal) {
    sinking.Stop();
    if (Face) {
        sinking = StartRoutine(Sink(goal));
    }
}

Routine Button::Sink(float goal) {
    constexpr float kSinkSeconds = 0.07f;
    constexpr float kStep = kFrameSeconds / kSinkSeconds;
    while (sunk != goal) {
        // The clamp lands exactly on the goal in the last step, which lets the loop end on an
        // exact float comparison.
        ShowSunk(std::clamp(goal, sunk - kStep, sunk + kStep));
        co_await NextFrame();
    }
}

// The face is squashed from above, so that its lip stays where it is.
void Button::ShowSunk(float amount) {
    constexpr Vec3 kSquash{0.015f, -0.07f, 0};
    const float change = amount - std::exchange(sunk, amount);
    if (Face && change != 0) {
        // The position moves by the change alone, so a face that was placed elsewhere meanwhile
        // keeps its place; the scale is set outright.
        Face->SetLocalPosition(Face->LocalPosition() - Vec3(0, change * SinkDepth, 0));
        Face->SetLocalScale(1.0f + kSquash * amount);
    }
}

} // namespace palq::ui
