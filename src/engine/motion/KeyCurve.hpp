#pragma once

#include <initializer_list>
#include <vector>

namespace palq {

/// A smooth curve through keys of time and value.
class KeyCurve {
public:
    struct Point {
        float time;
        float value;
    };

    KeyCurve() = default;
    KeyCurve(std::initializer_list<Point> points);

    /// Changes nothing when there is a key at that time already.
    void AddKey(float time, float value);
    /// Outside the keys it is the nearest key's value, and without keys 0.
    float Evaluate(float time) const;
    const std::vector<Point>& Points() const { return keys; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Point> keys;
};

} // namespace palq
