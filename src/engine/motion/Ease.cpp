#include "engine/motion/Ease.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace palq {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
/// Overshoots by a tenth.
constexpr float kOvershoot = 1.70158f;

float Straight(float t) {
    return t;
}

float Sine(float t) {
    return 1 - std::cos(t * kPi / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Quart(float t) {
    return Quad(Quad(t));
}

float BackBy(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Back(float t) {
    return BackBy(t, kOvershoot);
}

/// For half of a motion, so that the whole still overshoots by a tenth.
float DeepBack(float t) {
    return BackBy(t, kOvershoot * 1.525f);
}

float OutElastic(float t) {
    constexpr float kPeriod = 0.3f;
    constexpr float kDamping = 10;
    return 1 - std::exp2(-kDamping * t) * std::cos(t * 2 * kPi / kPeriod);
}

// A fall and three ever lower hops, each an arc of the same parabola.
float OutBounce(float t) {
    struct Arc {
        float end;
        float middle;
        float top;
    };
    constexpr std::array<Arc, 4> kArcs{
        {{1, 0, 0}, {2, 1.5f, 0.75f}, {2.5f, 2.25f, 0.9375f}, {2.75f, 2.625f, 0.984375f}}};
    const float x = t * kArcs.back().end;
    for (const Arc& arc : kArcs) {
        if (x < arc.end) {
            return Quad(x - arc.middle) + arc.top;
        }
    }
    return 1;
}

template <float (*In)(float)>
float Out(float t) {
    return 1 - In(1 - t);
}

template <float (*In)(float)>
float InOut(float t) {
    return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

/// In the order of Ease.
constexpr std::array kCurves{Straight,     Sine,  Out<Sine>,  InOut<Sine>,     Quad,       Out<Quad>,
                             InOut<Quad>,  Cubic, Out<Cubic>, InOut<Cubic>,    Quart,      Out<Quart>,
                             InOut<Quart>, Back,  Out<Back>,  InOut<DeepBack>, OutElastic, OutBounce};

} // namespace

float Eased(Ease ease, float progress) {
    if (progress <= 0) {
        return 0;
    }
    return progress >= 1 ? 1 : kCurves.at(ToInt(ease))(progress);
}

} // namespace palq
