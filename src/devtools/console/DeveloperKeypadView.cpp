/*
 * Collects tapped and typed keys and raises the events whose pattern they match. AddInputKey gives
 * each key to all executions, as each keeps its own input and expiry time; ProcessInputKeys
 * compares and then clears them.
 */
#include "devtools/console/DeveloperKeypadView.hpp"

#include <algorithm>

#include "engine/core/Strings.hpp"
#include "engine/input/Input.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/render/Camera.hpp"
#include "messaging/Events.hpp"

namespace palq {

void DeveloperKeypadView::AddInputKey(const std::string& key) {
    if (key.empty()) {
        // OnFrame passes the typed text each frame, mostly empty. Without this return the timers
        // below would restart each time and never run out.
        return;
    }
    // Each key restarts the wait: with 10 seconds, keys at 0 and 8 are cleared at 18.
    StopAllRoutines();
    for (std::size_t execution = 0; execution < Executions.size(); ++execution) {
        Executions[execution].InputKeys += key;
        StartRoutine(ResetInputKeys(execution));
    }
}

void DeveloperKeypadView::ProcessInputKeys() {
    // A copy, because an event may close the keypad, which clears them all.
    for (const DeveloperExecution& execution : std::vector(Executions)) {
        // The whole input must match, so 123 does not raise the pattern 23.
        if (execution.InputKeys.empty() || execution.InputKeys != execution.EventKeyPattern) {
            continue;
        }
        // The input is a pass code, and stays out of the log.
        Log::Info("DeveloperKeypad execute: input :");
        if (execution.RaiseEvent) {
            execution.RaiseEvent->Raise();
        }
    }
    ClearInputKeys();
}

void DeveloperKeypadView::ClearInputKeys() {
    for (DeveloperExecution& execution : Executions) {
        execution.InputKeys.clear();
    }
}

void DeveloperKeypadView::OnFrame() {
    if (Input::WentDown(PointerButton::Left)) {
        ReadTap();
    }
    // Return may arrive as a carriage return too, which would spoil the match if it were kept.
    AddInputKey(ReplaceAll(Input::TypedText(), "\r", ""));
    if (Input::WentDown(Key::Return)) {
        ProcessInputKeys();
    }
}

void DeveloperKeypadView::ReadTap() {
    const Ref<Collider> hit = Collider::Raycast(*Camera, Input::PointerPosition());
    if (!hit) {
        return;
    }
    const std::array keys{Key1, Key2, Key3, Key4};
    if (const auto* key = std::ranges::find(keys, hit); key != keys.end()) {
        // The offset counts from zero, so Key2 at offset 1 enters 2.
        AddInputKey(fmt::to_string(key - keys.begin() + 1));
        if (InputParticle) {
            InputParticle->Object().SetPosition(hit->WorldCenter());
            InputParticle->Play();
        }
    } else if (hit == TriggerKey) {
        ProcessInputKeys();
    }
}

Routine DeveloperKeypadView::ResetInputKeys(std::size_t execution) {
    // Looked up by index again after the wait, since a reference might not outlive a change to the
    // vector.
    co_await Seconds(Executions.at(execution).ExpireTime);
    Executions.at(execution).InputKeys.clear();
}

} // namespace palq
