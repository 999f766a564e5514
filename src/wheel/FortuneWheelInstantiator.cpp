/*
 * Takes a wheel through growing, spinning and shrinking, with `createInProcess` and
 * `closeInProcess` set while either tween is pending. `Create` subscribes to the wheel's events
 * and passes them on as its own, and `Close` unsubscribes before it shrinks the wheel.
 * `EndCreating` and `EndClosing` clear their flag before they raise their event, so a listener may
 * at once close the new wheel or create another.
 */
#include "wheel/FortuneWheelInstantiator.hpp"

#include "toolkit/tween/TweenExt.hpp"

namespace palq::wheel {
namespace {

constexpr float kQuickSeconds = 0.25f;
constexpr float kSlowSeconds = 0.5f;

} // namespace

void FortuneWheelInstantiator::Create(bool autoStart) {
    if (!fortuneWheelTemplate || fortuneWheel || createInProcess || closeInProcess) {
        return;
    }
    createInProcess = true;
    SceneObject& object = fortuneWheelTemplate.Instantiate(Object());
    sourceScale = object.LocalScale();
    // The template's own scale has to be read before this; starting at 0 keeps the wheel from
    // showing at full size once it is active.
    object.SetLocalScale(0);
    object.SetActive(true);

    const Ref<WheelController> wheel = fortuneWheel = object.Get<WheelController>();
    wheel->SpinResultEvent.Add({this, &FortuneWheelInstantiator::ResultEventHandler});
    wheel->SpinStartEvent.Add({this, &FortuneWheelInstantiator::StartEventHandler});
    wheel->SetBlocked(true, true);
    ScaleWheel(0, sourceScale.x, autoStart ? kQuickSeconds : kSlowSeconds)
        .SetEase(ease)
        .AddCompleteCallBack({this, [this, autoStart] { EndCreating(autoStart); }});
    if (autoStart) {
        const Callback<> block{wheel, [wheel] { wheel->SetBlocked(true, true); }};
        // Growing takes 0.25 seconds here, so the spin starts about 0.25 seconds after the wheel
        // has its full size. `block` runs after the result event and turns the buttons off again,
        // even if a listener turned them on.
        toolkit::TweenExt::DelayAction(Object(), kSlowSeconds, {wheel, [wheel, block] { wheel->StartSpin(block); }});
    }
}

void FortuneWheelInstantiator::Close(float delay, Callback<> completeCallBack) {
    if (createInProcess || closeInProcess) {
        // The callback of a refused request is dropped; without a wheel, by contrast, it runs at
        // once.
        return;
    }
    if (!fortuneWheel) {
        completeCallBack();
        return;
    }
    closeInProcess = true;
    fortuneWheel->SetBlocked(true, true);
    // From here on, a spin that is still running no longer reports its result through this object.
    fortuneWheel->SpinResultEvent.Remove({this, &FortuneWheelInstantiator::ResultEventHandler});
    fortuneWheel->SpinStartEvent.Remove({this, &FortuneWheelInstantiator::StartEventHandler});
    ScaleWheel(sourceScale.x, 0, kQuickSeconds)
        .SetDelay(delay)
        .AddCompleteCallBack({this, &FortuneWheelInstantiator::EndClosing})
        .AddCompleteCallBack(std::move(completeCallBack));
}

// Scales all axes alike, which is why callers pass only the x of `sourceScale`. The tween is
// returned so that they can add a delay, an ease or callbacks.
toolkit::SimpleTween::SimpleTweenObject& FortuneWheelInstantiator::ScaleWheel(float from, float to, float seconds) {
    SceneObject& object = fortuneWheel->Object();
    return toolkit::SimpleTween::Value(Object(), from, to, seconds).SetOnUpdate({&object, [&object](float scale) {
                                                                                     object.SetLocalScale(scale);
                                                                                 }});
}

void FortuneWheelInstantiator::EndCreating(bool autoStart) {
    createInProcess = false;
    if (!fortuneWheel) {
        return;
    }
    // Ahead of the event, so that a listener who blocks the wheel has the last word.
    if (!autoStart) {
        fortuneWheel->SetBlocked(false, false);
    }
    CreateEvent(*fortuneWheel);
    // A listener may have removed the wheel, or blocked it after unblocking had started the arrow.
    if (fortuneWheel && fortuneWheel->IsBlocked() && fortuneWheel->arrowBeviour) {
        fortuneWheel->arrowBeviour->CancelTween();
    }
}

void FortuneWheelInstantiator::EndClosing() {
    // Emptied first, so that `MiniGame()` gives no wheel by the time `CloseEvent` runs.
    if (const Ref<WheelController> wheel = std::exchange(fortuneWheel, nullptr)) {
        wheel->Object().Destroy();
    }
    closeInProcess = false;
    CloseEvent();
}

void FortuneWheelInstantiator::ResultEventHandler(const Sector& sector) {
    SpinResultEvent(sector.Gold(), false);
    if (autoClose) {
        Close();
    }
}

void FortuneWheelInstantiator::StartEventHandler(int place) const {
    // The wheel raises its event once the stop is chosen and its sequence exists; outside a spin,
    // `NextSector()` is null.
    if (const Ref<Sector> next = fortuneWheel ? fortuneWheel->NextSector() : nullptr) {
        SpinStartEvent(place, next->Gold());
    }
}

void FortuneWheelInstantiator::EndNextSpinOn(int place, int gold) const {
    if (!fortuneWheel) {
        return;
    }
    // In the order in which the wheel counts them.
    const std::vector<Ref<Sector>> sectors = fortuneWheel->Object().GetAllInChildren<Sector>();
    if (place < 0 || place >= std::ssize(sectors)) {
        return;
    }
    sectors.at(place)->SetGold(gold);
    fortuneWheel->EndNextSpinOn(place);
}

} // namespace palq::wheel
