/*
 * Evaluates a smooth curve as cubic Hermite stretches between keys that AddKey keeps sorted by
 * time and free of duplicates. The binary searches and the divisions by time differences both rely
 * on that order.
 */
#include "engine/motion/KeyCurve.hpp"

#include <algorithm>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include "engine/core/Math.hpp"

namespace palq {

KeyCurve::KeyCurve(std::initializer_list<Point> points) {
    for (const Point& point : points) {
        AddKey(point.time, point.value);
    }
}

void KeyCurve::AddKey(float time, float value) {
    const auto place = std::ranges::lower_bound(keys, time, {}, &Point::time);
    if (place == keys.end() || place->time != time) {
        keys.insert(place, {time, value});
    }
}

float KeyCurve::Evaluate(float time) const {
    if (keys.empty()) {
        return 0;
    }
    // The first key strictly later than `time`, so a time equal to a key's begins the stretch at
    // that key.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(keys, time, {}, &Point::time) - keys.begin());
    if (next == 0 || next == keys.size()) {
        return next == 0 ? keys.front().value : keys.back().value;
    }
    const Point& from = keys[next - 1];
    const Point& to = keys[next];
    const float span = to.time - from.time;
    // Hermite tangents are measured per stretch, so each slope per second is multiplied by the
    // span.
    return glm::hermite(glm::vec1(from.value), glm::vec1(SlopeAt(next - 1) * span), glm::vec1(to.value),
                        glm::vec1(SlopeAt(next) * span), (time - from.time) / span)
        .x;
}

float KeyCurve::SlopeAt(std::size_t index) const {
    // An end key stands in for its missing neighbour. This needs two keys, which Evaluate's early
    // returns ensure.
    const Point& before = keys[index > 0 ? index - 1 : index];
    const Point& after = keys[std::min(index + 1, keys.size() - 1)];
    return (after.value - before.value) / (after.time - before.time);
}

} // namespace palq
