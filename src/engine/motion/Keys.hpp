#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/motion/Ease.hpp"

namespace palq {

/// A value at a time, and the ease with which it is approached from the key before.
template <class T>
struct Keyframe {
    float time = 0;
    T value{};
    Ease ease = Ease::InOutSine;
};

/// In order of time: `{{0, 0}, {0.2f, 1.1f, Ease::OutQuad}, {0.3f, 1}}`.
template <class T>
using Keys = std::vector<Keyframe<T>>;

/// Before the first key and after the last, the value is theirs. There must be a key.
template <class T>
T ValueAt(const Keys<T>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) {
        return keys.at(0).value;
    }
    const Keyframe<T>& last = *std::prev(next);
    if (next == keys.end()) {
        return last.value;
    }
    return Lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace palq
