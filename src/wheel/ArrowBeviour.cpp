/*
 * Chains the fades of all blinks in one sequence, `tS`, which also marks that blinking is under
 * way: `Show` does nothing while it is set. Completion and `CancelTween` both leave the sprite
 * transparent and `tS` empty, so that `Show` can start again.
 */
#include "wheel/ArrowBeviour.hpp"

#include "engine/render/SpriteRenderer.hpp"
#include "toolkit/tween/SimpleTween.hpp"

namespace palq::wheel {

void ArrowBeviour::Show(int count, float delay) {
    if (showArrow && !tS && Object().Get<SpriteRenderer>()) {
        SetAlpha(0);
        ArrowTween(count, delay, {});
    }
}

void ArrowBeviour::ArrowTween(int count, float delay, Callback<> completeCallBack) {
    tS.emplace();
    // With the default times and a delay of 0.1, a blink takes 0.1 + 0.25 + 0.8 + 0.25 = 1.4
    // seconds.
    for (int blink = 0; blink < count; ++blink) {
        tS->Add(Fade(0, 1, delay));
        tS->Add(Fade(1, 0, stayTime));
    }
    tS->OnComplete({this, [this, done = std::move(completeCallBack)] {
                        SetAlpha(0);
                        tS.reset();
                        done();
                    }});
    tS->Start();
}

void ArrowBeviour::CancelTween() {
    if (tS) {
        tS->Break();
        tS.reset();
    }
    toolkit::SimpleTween::ForceCancel(Object());
    SetAlpha(0);
}

toolkit::TweenStep ArrowBeviour::Fade(float from, float to, float delay) {
    return {this, [this, from, to, delay](Callback<> next) {
                toolkit::SimpleTween::Value(Object(), from, to, fadeTime)
                    .SetOnUpdate({this, &ArrowBeviour::SetAlpha})
                    .SetDelay(delay)
                    .SetEase(ease)
                    .AddCompleteCallBack(std::move(next));
            }};
}

void ArrowBeviour::SetAlpha(float alpha) const {
    if (const Ref<SpriteRenderer> arrow = Object().Get<SpriteRenderer>()) {
        // An elastic ease runs outside 0 to 1, hence the clamp.
        arrow->Color = Color::White().WithAlpha(Clamp01(alpha));
    }
}

} // namespace palq::wheel
