/*
 * Tracks where the pointer is, what it is over and which buttons are held, and turns changes of
 * these into calls on handlers. Each step of a move looks up anew what is under the pointer, sends
 * leave and enter, and then carries on a drag of the left button. A press moves there first, so
 * that its target is what lies under the new point; the release later chooses between a drag's end
 * and a click. Calls pass through Send, which stores those for an object whose clock has stopped
 * until CatchUp sends them again.
 */
#include "engine/input/PointerRouter.hpp"

#include "engine/core/Log.hpp"
#include "engine/input/Pointer.hpp"
#include "engine/scene/Component.hpp"

namespace palq {
namespace {

constexpr float kDragThreshold = 12;
constexpr float kLongestStep = 24;
constexpr int kMostSteps = 64;
constexpr double kDoubleClickSeconds = 0.3;

} // namespace

// A held pointer goes in short steps, so that a quick swipe enters every cell on its way.
void PointerRouter::MoveTo(Vec2 point) {
    const Vec2 start = position;
    const bool held = std::ranges::any_of(presses, [](const auto& hold) { return hold && !hold->dragged; });
    // 60 points make ceil(60 / 24) = 3 steps of 20. Beyond 64 * 24 = 1536 points the steps grow
    // longer instead of more. Once something is being dragged, that press no longer asks for
    // steps.
    const int steps = held ? std::min(CeilToInt(glm::distance(start, point) / kLongestStep), kMostSteps) : 1;
    for (int step = 1; step < steps; ++step) {
        StepTo(Lerp(start, point, static_cast<float>(step) / static_cast<float>(steps)));
    }
    StepTo(point);
}

void PointerRouter::Press(Vec2 point, PointerButton button) {
    // A release can be lost, as when another window takes the mouse.
    if (auto& stale = presses[ToInt(button)]) {
        // Without a hit, Release sends no click for the lost press, though its target still gets
        // OnPointerUp.
        stale->hit = nullptr;
        Release(button);
    }
    MoveTo(point);
    // Stored before the call, as EventOf reads the origin and click count from the hold.
    presses[ToInt(button)] = Hold{.target = hovered, .hit = hit, .origin = point, .clickCount = CountClick(button)};
    Send(hovered, &PointerHandler::OnPointerDown, EventOf(button));
}

void PointerRouter::Release(PointerButton button) {
    if (!IsHeld(button)) {
        return;
    }
    // What is under a resting pointer may have changed since the last move, and the click depends
    // on it.
    FollowHover();
    // Made while the hold still exists, for its press position and click count; hence `held` is
    // cleared by hand.
    PointerEvent event = EventOf(button);
    event.held = false;
    const Hold hold = *std::exchange(presses[ToInt(button)], std::nullopt);

    Send(hold.target, &PointerHandler::OnPointerUp, event);
    if (hold.dragged) {
        Send(hold.dragged, &PointerHandler::OnDragEnd, event);
    } else if (hold.hit && hold.target == hovered) {
        Send(hold.target, &PointerHandler::OnClick, event);
    }
}

void PointerRouter::Scroll(float steps) {
    FollowHover();
    PointerEvent event = HoverEvent();
    event.wheel = steps;
    Send(PointerHandler::Nearest(hit, &PointerHandler::TakesScrolls), &PointerHandler::OnScroll, event);
}

bool PointerRouter::HearsMoves() const {
    return std::ranges::any_of(presses, [](const auto& hold) { return hold.has_value(); }) ||
           (hovered && PointerHandler::IsOn(*hovered, &PointerHandler::ReadsHover));
}

void PointerRouter::CatchUp() {
    if (!missed.empty() && Time::GameClock().running) {
        // The list is emptied first, because Send stores a call again if its target's own clock is
        // still stopped.
        for (const Missed& call : std::exchange(missed, {})) {
            Send(call.target, call.message, call.event);
        }
    }
}

void PointerRouter::StepTo(Vec2 point) {
    const Vec2 delta = point - std::exchange(position, point);
    FollowHover();
    if (auto& hold = presses[ToInt(PointerButton::Left)]) {
        FollowDrag(*hold, delta);
    }
}

void PointerRouter::FollowHover() {
    hit = Pointer::Reach(position);
    const Ref<SceneObject> target = PointerHandler::Nearest(hit);
    if (target != hovered) {
        // `hovered` changes before the handlers are called, and the leave event already carries
        // the new hit.
        Send(std::exchange(hovered, target), &PointerHandler::OnPointerLeave, HoverEvent());
        Send(target, &PointerHandler::OnPointerEnter, HoverEvent());
    }
}

void PointerRouter::FollowDrag(Hold& hold, Vec2 delta) {
    PointerEvent event = EventOf(PointerButton::Left);
    event.delta = delta;
    if (!hold.travelled && glm::distance(position, hold.origin) > kDragThreshold) {
        hold.travelled = true;
        hold.dragged = PointerHandler::Nearest(hold.hit, &PointerHandler::TakesDrags);
        // When another object takes the drag, the pressed one is cancelled and forgotten, so
        // Release sends it no OnPointerUp. A target that takes its own drag gets both OnPointerUp
        // and OnDragEnd.
        if (hold.dragged && hold.dragged != hold.target) {
            Send(std::exchange(hold.target, nullptr), &PointerHandler::OnPointerCancel, event);
        }
        // Covers the whole way from the press. After steps of 8 and 8 points the threshold of 12
        // is passed, and both OnDragBegin and the first OnDrag get 16, so the deltas of OnDrag add
        // up to the full distance.
        event.delta = position - hold.origin;
        Send(hold.dragged, &PointerHandler::OnDragBegin, event);
    }
    // Checked here because Send would store every step of a paused drag; these are dropped
    // instead.
    if (hold.dragged && hold.dragged->OwnClock().running) {
        Send(hold.dragged, &PointerHandler::OnDrag, event);
    }
}

int PointerRouter::CountClick(PointerButton button) {
    // Needs the same object and button within 0.3 seconds of the press before, so a third quick
    // press counts 3.
    const bool repeats = lastPress && lastPress->hit == hit && lastPress->button == button &&
                         !lastPress->moment.HasPassed(kDoubleClickSeconds);
    const int count = repeats ? lastPress->clickCount + 1 : 1;
    lastPress = LastPress{hit, button, Moment(Time::SystemClock()), count};
    return count;
}

PointerEvent PointerRouter::EventOf(PointerButton button) const {
    PointerEvent event{.position = position, .button = button, .hit = hit};
    if (const auto& hold = presses[ToInt(button)]) {
        event.pressPosition = hold->origin;
        event.held = true;
        event.clickCount = hold->clickCount;
    }
    return event;
}

PointerEvent PointerRouter::HoverEvent() const {
    const bool onlyRight = IsHeld(PointerButton::Right) && !IsHeld(PointerButton::Left);
    return EventOf(onlyRight ? PointerButton::Right : PointerButton::Left);
}

void PointerRouter::Send(const Ref<SceneObject>& target, Message message, const PointerEvent& event) {
    if (!target) {
        return;
    }
    if (!target->OwnClock().running) {
        missed.push_back({target, message, event});
        return;
    }
    for (const Ref<Component>& component : target->GetAll<Component>()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.Get());
        // Checked just before each call, since an earlier handler may have disabled this
        // component.
        if (!handler || !component->IsLive()) {
            continue;
        }
        const std::string where = "A pointer event of " + component->Describe();
        Guarded(where, [&] { (handler->*message)(event); });
    }
}

} // namespace palq
