#pragma once

#include <algorithm>
#include <cstdint>

#include "toolkit/tween/MathVt.hpp"
#include "toolkit/tween/SimpleTween.hpp"

namespace palq::toolkit {

/// A whole number that counts towards each value it is given. It stays where it was made: hold it in an optional.
template <std::integral Integer>
class TweenValue : public Referable {
public:
    /// With `onlyPositive`, only a rise is counted, and anything else is shown at once.
    TweenValue(Ref<SceneObject> g, Integer initValue, float minTweenTime, float maxTweenTime, bool onlyPositive,
               Callback<Integer> onUpdate)
        : target(std::move(g)),
          value(initValue),
          longest(std::max(0.0f, maxTweenTime)),
          shortest(std::clamp(minTweenTime, 0.0f, longest)),
          risesOnly(onlyPositive),
          show(std::move(onUpdate)) {}
    TweenValue(const TweenValue&) = delete;
    TweenValue& operator=(const TweenValue&) = delete;

    void Tween(Integer newValue, Integer valuePerSecond) {
        SimpleTween::Cancel(tweenId, false);
        if (risesOnly && newValue <= value) {
            Set(newValue);
            return;
        }
        const float seconds =
            std::abs(static_cast<float>(newValue - value) / static_cast<float>(std::max<Integer>(1, valuePerSecond)));
        tweenId =
            SimpleTween::Value(target, 0, 1, std::clamp(seconds, shortest, longest))
                .SetOnUpdate({this, [this, old = value, newValue](float v) { Set(MathVt::Lerp(old, newValue, v)); }})
                .ID();
    }

private:
    void Set(Integer newValue) {
        value = newValue;
        show(value);
    }

    Ref<SceneObject> target;
    Integer value;
    float longest;
    float shortest;
    bool risesOnly;
    Callback<Integer> show;
    int tweenId = 0;
};

using TweenIntValue = TweenValue<int>;
using TweenLongValue = TweenValue<std::int64_t>;

} // namespace palq::toolkit
