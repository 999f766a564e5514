/*
 * Turns one mouse press at a time into messages for the targets on the colliders it meets.
 * TouchPadS polls the mouse each frame and TouchPad gets pointer events, but both drive the same
 * steps: Press, then Track and SendDrag while it is held, then Release and Rest. Track refills
 * tpea.hits with what is under the pointer now, while hitList keeps the colliders of the reading
 * before, and comparing the two decides who hears what.
 */
#include "toolkit/touch/TouchPad.hpp"

#include <algorithm>

#include "engine/render/Camera.hpp"
#include "toolkit/SingleInstance.hpp"

namespace palq::toolkit {

using Target = TouchPadMessageTarget;

Vec3 TouchDispatcher::GetWorldTouchPos() const {
    return Camera::Main()->ScreenToWorld(screenTouchPos);
}

void TouchDispatcher::Press(Vec2 position) {
    touched = true;
    // A press that begins while inactive leaves pointerID at kNoPointer, so IsDispatching stays
    // false for it even if activity is switched on halfway.
    if (!active) {
        return;
    }
    pointerID = kMouse;
    tpea = {};
    // Set before Track, so that the first reading has a delta of zero.
    oldPosition = position;
    Track(position, TouchPhase::Began);
    hitList = tpea.hits;

    pressedTargets.clear();
    for (const Ref<Collider>& collider : hitList) {
        std::ranges::copy(collider->Object().GetAll<Target>(), std::back_inserter(pressedTargets));
    }
    // Filled in before PointerDown is sent, so that its listeners can already read firstSelected.
    tpea.firstSelected = pressedTargets.empty() ? nullptr : pressedTargets.front();
    Send(hitList, &Target::PointerDown);
    ScreenPointerDownEvent(tpea);
}

void TouchDispatcher::Track(Vec2 position, TouchPhase phase) {
    screenTouchPos = position;
    tpea.SetTouch(position, position - oldPosition, phase, onlyTopCollider);
    oldPosition = position;
}

void TouchDispatcher::Send(const Colliders& colliders, Message message) const {
    for (const Ref<Collider>& collider : colliders) {
        Send(collider, message);
    }
}

// If the last reading hit A and B and this one hits B and C, A hears DragExit, B Drag and C
// DragEnter. WasHit looks in hitList, so the list is replaced only after both loops.
void TouchDispatcher::SendDrag() {
    const Colliders& newHitList = tpea.hits;
    for (const Ref<Collider>& collider : hitList) {
        Send(collider, std::ranges::count(newHitList, collider) > 0 ? &Target::Drag : &Target::DragExit);
    }
    for (const Ref<Collider>& collider : newHitList) {
        if (!WasHit(collider)) {
            Send(collider, &Target::DragEnter);
        }
    }
    hitList = newHitList;
    ScreenDragEvent(tpea);
}

bool TouchDispatcher::Release(Vec2 position) {
    // Asked before touched is cleared, since IsDispatching depends on it.
    const bool tells = IsDispatching();
    touched = false;
    if (tells) {
        Track(position, TouchPhase::Ended);
        Send(hitList, &Target::PointerUp);
        for (const Ref<Collider>& collider : tpea.hits) {
            if (!WasHit(collider)) {
                Send(collider, &Target::PointerUp);
            }
            Send(collider, &Target::DragDrop);
        }
        // Emptied so that the Rest that follows does not send PointerUp a second time.
        hitList.clear();
    }
    // Runs even when nobody was told, so targets also hear the end of a press that was switched
    // off midway.
    for (const Ref<Target>& target : std::exchange(pressedTargets, {})) {
        if (target) {
            target->PressEnded();
        }
    }
    return tells;
}

void TouchDispatcher::Rest() {
    Send(std::exchange(hitList, {}), &Target::PointerUp);
    pointerID = kNoPointer;
}

void TouchDispatcher::Send(const Ref<Collider>& collider, Message message) const {
    if (!collider) {
        return;
    }
    for (const Ref<Target>& target : collider->Object().GetAll<Target>()) {
        if (target && target->IsLive()) {
            ((*target).*message)(tpea);
        }
    }
}

bool TouchDispatcher::WasHit(const Ref<Collider>& collider) const {
    return std::ranges::count(hitList, collider) > 0;
}

void TouchPadS::OnCreate() {
    ClaimInstance(*this);
}

void TouchPadS::OnFrame() {
    const Vec2 position = Input::PointerPosition();
    if (!IsTouched()) {
        // Comes before Press, which does not reset pointerID itself when inactive.
        Rest();
        if (Input::WentDown(PointerButton::Left)) {
            Press(position);
            dragBeginSended = false;
        }
    } else if (!Input::IsHeld(PointerButton::Left)) {
        if (Release(position)) {
            ScreenPointerUpEvent(tpea);
        }
    } else if (IsDispatching()) {
        Track(position, TouchPhase::Moved);
        // True only for the first held frame after a press.
        if (!std::exchange(dragBeginSended, true)) {
            Send(hitList, &Target::DragBegin);
        }
        SendDrag();
    }
}

void TouchPad::OnCreate() {
    ClaimInstance(*this);
}

void TouchPad::OnPointerDown(const PointerEvent& event) {
    if (event.button == PointerButton::Left && !IsTouched()) {
        Press(event.position);
    }
}

void TouchPad::OnDragBegin(const PointerEvent& event) {
    if (event.button == PointerButton::Left && IsDispatching()) {
        Track(event.position, TouchPhase::Moved);
        Send(hitList, &Target::DragBegin);
        ScreenDragEvent(tpea);
        hitList = tpea.hits;
    }
}

void TouchPad::OnDrag(const PointerEvent& event) {
    if (event.button == PointerButton::Left && IsDispatching()) {
        Track(event.position, TouchPhase::Moved);
        SendDrag();
    }
}

void TouchPad::OnPointerUp(const PointerEvent& event) {
    if (event.button != PointerButton::Left) {
        return;
    }
    if (Release(event.position)) {
        ScreenPointerUpEvent(tpea);
    }
    Rest();
}

void TouchPad::OnPointerLeave(const PointerEvent& event) {
    Release(event.position);
    Rest();
}

} // namespace palq::toolkit
