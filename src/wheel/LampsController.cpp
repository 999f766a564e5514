#include "wheel/LampsController.hpp"

#include "engine/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"
#include "toolkit/tween/SimpleTween.hpp"

namespace palq::wheel {
namespace {

void SetLit(Renderer& overlay, bool lit) {
    overlay.Color = Color::White().WithAlpha(lit ? 1 : 0);
    overlay.Object().SetActive(lit);
}

/// The steps on which the lamps change: those of the idle loops while the player is away, else the ring's own, if any.
int StepRate(int ringSteps) {
    const int idle = Engine::Current().IdleLoopRate;
    return idle > 0 ? idle : ringSteps;
}

} // namespace

using toolkit::SimpleTween;

void LampRing::EnableLamp(int i, float lightDuration, Callback<> completeCallBack) {
    constexpr float kWithFades = 1.2f;
    constexpr float kFadeShare = 0.1f;
    const Ref<Renderer> overlay = IndexOk(i) ? lampsOn.at(i) : nullptr;
    if (!overlay || overlay->Object().IsActive()) {
        completeCallBack();
        return;
    }
    overlay->Object().SetActive(true);
    ++enabledCount;
    // A lamp that glows while the player is away changes only on the steps of the idle loops, with the rest; one lit
    // now waits for the next. One that goes out before the next is dark already, so that going out shows nothing new.
    const float seconds = kWithFades * lightDuration;
    const auto stepRate = [steps = StepsPerSecond] { return StepRate(steps); };
    IdleStep step;
    step.IsNew(overlay->Object().OwnClock(), stepRate());
    const auto glow = [overlay, step, seconds, stepRate](float v) mutable {
        const Clock& clock = overlay->Object().OwnClock();
        const int rate = stepRate();
        if (step.IsNew(clock, rate)) {
            const bool outBeforeNextStep = rate > 0 && clock.now + (1 - v) * seconds < IdleStep::NextAt(clock, rate);
            overlay->Color.a = outBeforeNextStep ? 0 : Clamp01(std::min(v, 1 - v) / kFadeShare);
        }
    };
    SimpleTween::Value(Object(), 0, 1, seconds)
        .SetOnUpdate({overlay, glow})
        .AddCompleteCallBack({overlay, [overlay] { SetLit(*overlay, false); }})
        .AddCompleteCallBack({this, [this] { --enabledCount; }})
        .AddCompleteCallBack(std::move(completeCallBack));
}

void LampRing::CancelTween() {
    cancel = true;
    SimpleTween::Cancel(Object(), true);
}

// Hiding the ring has stopped its routine.
void LampRing::OnEnable() {
    if (started && !flashing.IsRunning()) {
        flashing = StartRoutine(Flashing());
    }
}

void LampRing::OnStart() {
    if (lampsOn.empty() && lampOn) {
        CreateOverlays();
    }
    DisableAll();
    started = true;
    flashing = StartRoutine(Flashing());
}

Routine LampRing::Flashing() {
    constexpr float kChangeSeconds = 0.02f;
    constexpr float kBeatSeconds = 0.05f;
    constexpr float kAllLitSeconds = 1;
    constexpr float kAllPeriodSeconds = 1.5f;
    constexpr float kSweepLitSeconds = 0.3f;

    while (!cancel) {
        if (lampFlash != lampFlashOld) {
            // Going dark is a change too, which waits for a step as a glow does.
            if (const int rate = StepRate(StepsPerSecond); rate > 0) {
                IdleStep step;
                step.IsNew(Object().OwnClock(), rate);
                co_await Until(
                    [this, step]() mutable { return step.IsNew(Object().OwnClock(), StepRate(StepsPerSecond)); });
            }
            DisableAll();
            co_await Seconds(kChangeSeconds);
        }
        const LampsFlash pattern = lampFlash;
        const bool changed = std::exchange(lampFlashOld, pattern) != pattern;
        if (pattern == LampsFlash::Random) {
            FlashAtRandom();
        } else if (pattern == LampsFlash::All) {
            for (int i = 0; i < Count(); ++i) {
                EnableLamp(i, kAllLitSeconds);
            }
        } else if (pattern == LampsFlash::Sequence) {
            for (int i = 0; i < Count(); ++i) {
                EnableLamp(i, kSweepLitSeconds);
                co_await Seconds(kBeatSeconds);
            }
        } else if (pattern == LampsFlash::NoneEnabled && changed) {
            EnableAll();
        }
        co_await Seconds(pattern == LampsFlash::All ? kAllPeriodSeconds : kBeatSeconds);
    }
}

// The last lamp takes no part.
void LampRing::FlashAtRandom() {
    constexpr int kMostLit = 5;
    constexpr int kLongestSeconds = 3;
    const int lamp = Random::ForLooks().Range(0, std::max(0, Count() - 1));
    const int seconds = Random::ForLooks().Range(1, kLongestSeconds + 1);
    if (enabledCount < kMostLit) {
        EnableLamp(lamp, static_cast<float>(seconds));
    }
}

void LampRing::SetAll(bool lit) {
    SimpleTween::Cancel(Object(), true);
    for (const Ref<Renderer>& overlay : lampsOn) {
        if (overlay) {
            SetLit(*overlay, lit);
        }
    }
}

void LampsController::CreateOverlays() {
    for (const Ref<SpriteRenderer>& lamp : Object().GetAllInChildren<SpriteRenderer>()) {
        SpriteRenderer& overlay = AddOverlayObject(*lamp).Add<SpriteRenderer>(lampOn, lamp->SortingOrder + 1);
        overlay.SortingLayer = lamp->SortingLayer;
        overlay.PixelsPerUnit = lamp->PixelsPerUnit;
        lampsOn.emplace_back(overlay);
    }
}

void LampsControllerGUI::CreateOverlays() {
    for (const Ref<ui::Image>& lamp : Object().GetAllInChildren<ui::Image>()) {
        lampsOn.emplace_back(AddOverlayObject(*lamp).Add<ui::Image>(lampOn, lamp->Size));
    }
}

} // namespace palq::wheel
