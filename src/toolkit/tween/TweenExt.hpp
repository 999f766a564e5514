#pragma once

#include "toolkit/tween/SimpleTween.hpp"

namespace palq::toolkit {

/// Two common uses of a tween. Cancelling the tweens of `g` cancels them.
struct TweenExt {
    static void DelayAction(Ref<SceneObject> g, float delay, Callback<> completeCallBack) {
        SimpleTween::Value(std::move(g), 0, 1, delay).AddCompleteCallBack(std::move(completeCallBack));
    }

    static void TweenColor(Ref<SceneObject> g, Color start, Color end, float tweenTime, float delayTime,
                           Callback<Color> onUpdate, Callback<> completeCallBack) {
        SimpleTween::Value(std::move(g), 0, 1, tweenTime)
            .SetOnUpdate(Unowned{[=](float v) { onUpdate(Lerp(start, end, Clamp01(v))); }})
            .AddCompleteCallBack(std::move(completeCallBack))
            .SetDelay(delayTime);
    }
};

} // namespace palq::toolkit
