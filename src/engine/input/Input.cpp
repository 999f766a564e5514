/*
 * Queues what the player does and turns it, frame by frame, into state that the rest of the engine
 * can ask for. Posting only appends to the queue; RunFrame clears the previous frame's happenings
 * and applies the waiting events in order. Held keys last from frame to frame, whereas presses,
 * typed text and wheel steps last for one.
 */
#include "engine/input/Input.hpp"

#include <bitset>
#include <deque>

#include "engine/core/Log.hpp"
#include "engine/input/PointerRouter.hpp"

namespace palq {
namespace {

using Keys = std::bitset<ToInt(Key::Z) + 1>;

/// What is true for one frame only.
struct Happenings {
    // One button is enough, as RunFrame stops after the first press or release that it records.
    std::optional<PointerButton> pressed;
    std::optional<PointerButton> released;
    float wheel = 0;
    Keys keysDown;
    std::string typed;
    bool acted = false;
};

struct InputState {
    // Crossing from what reads hover counts as much as crossing onto it.
    void Apply(const input::Move& move) {
        const bool heard = pointer.HearsMoves();
        pointer.MoveTo(move.position);
        now.acted = now.acted || heard || pointer.HearsMoves();
    }

    void Apply(const input::Press& press) {
        now.pressed = press.button;
        pointer.Press(press.position, press.button);
    }

    void Apply(const input::Release& release) {
        // A release without its press, such as one whose press fell on the letterbox's bars, is
        // dropped and does not end the frame's intake.
        if (pointer.IsHeld(release.button)) {
            now.released = release.button;
            pointer.Release(release.button);
        }
    }

    void Apply(const input::Wheel& wheel) {
        now.wheel += wheel.steps;
        pointer.Scroll(wheel.steps);
    }

    void Apply(const input::KeyDown& down) {
        // A caught key leaves no trace in the held keys, the keys that went down or the typed
        // text.
        if (const Callback<Key> catcher = KeyCatcher()) {
            Guarded("A key", [&] { catcher(down.key); });
            return;
        }
        const int key = ToInt(down.key);
        // A repeat finds the key already held, so it does not count as going down again, yet it
        // still adds its "\r" or "\b" below.
        if (!keysHeld.test(key)) {
            now.keysDown.set(key);
        }
        keysHeld.set(key);
        now.typed += down.key == Key::Return ? "\r" : down.key == Key::Backspace ? "\b" : "";
    }

    // Not subject to the catcher, so a key that was held before one was added is still let go.
    void Apply(const input::KeyUp& up) { keysHeld.reset(ToInt(up.key)); }
    void Apply(const input::Text& text) { now.typed += KeyCatcher() ? "" : text.characters; }

    Callback<Key> KeyCatcher() {
        // Callbacks that test false are dropped first, so that the last one left is the latest
        // that can still be called.
        std::erase_if(keyCatchers, std::logical_not());
        return keyCatchers.empty() ? nullptr : keyCatchers.back();
    }

    std::deque<input::Event> queue;
    PointerRouter pointer;
    Keys keysHeld;
    std::vector<Callback<Key>> keyCatchers;
    Happenings now;
    bool eventful = false;
};

InputState& State() {
    return PerRun<InputState>();
}

} // namespace

void Input::Post(input::Event event) {
    State().queue.push_back(std::move(event));
}

void Input::PostTap(Vec2 position, PointerButton button) {
    Post(input::Press{position, button});
    Post(input::Release{button});
}

// Neither event ends a frame's intake, so both can fall into one frame: WentDown is then true
// while IsHeld is already false.
void Input::PostKeyStroke(Key key) {
    Post(input::KeyDown{key});
    Post(input::KeyUp{key});
}

bool Input::HasWaitingEvents() {
    return !State().queue.empty();
}

Vec2 Input::PointerPosition() {
    return State().pointer.Position();
}

bool Input::IsHeld(PointerButton button) {
    return State().pointer.IsHeld(button);
}

bool Input::WentDown(PointerButton button) {
    return State().now.pressed == button;
}

float Input::Wheel() {
    return State().now.wheel;
}

bool Input::IsHeld(Key key) {
    return State().keysHeld.test(ToInt(key));
}

bool Input::WentDown(Key key) {
    return State().now.keysDown.test(ToInt(key));
}

const std::string& Input::TypedText() {
    return State().now.typed;
}

bool Input::PlayerActed() {
    return State().now.acted;
}

void Input::CatchKeys(Callback<Key> catcher) {
    State().keyCatchers.push_back(std::move(catcher));
}

void Input::RunFrame() {
    InputState& state = State();
    // The exchange yields whether the previous frame had events, so idle frames after the first
    // skip the clearing.
    if (std::exchange(state.eventful, !state.queue.empty())) {
        state.now = {};
    }
    state.pointer.CatchUp();
    // After PostTap, the press ends one frame's intake and the release waits for the next.
    while (!state.queue.empty() && !state.now.pressed && !state.now.released) {
        const input::Event event = std::move(state.queue.front());
        state.queue.pop_front();
        // For a move, Apply decides whether it counts as acting.
        state.now.acted = state.now.acted || !std::holds_alternative<input::Move>(event);
        std::visit([&](const auto& what) { state.Apply(what); }, event);
    }
}

} // namespace palq
