#include "toolkit/tween/EaseAnim.hpp"

#include <array>
#include <cmath>

#include "engine/motion/Ease.hpp"

namespace palq::toolkit {
namespace {

/// One of the curves that the engine's tweens have too.
template <Ease Shape>
float Shared(float p) {
    return Eased(Shape, p);
}

template <EaseCurve Curve>
float Reversed(float p) {
    return 1 - Curve(1 - p);
}

template <EaseCurve In>
float InOut(float p) {
    return p < 0.5f ? In(2 * p) / 2 : 1 - In(2 - 2 * p) / 2;
}

float Quint(float p) {
    return p * p * p * p * p;
}

float Expo(float p) {
    return p == 0 ? 0 : std::exp2(10 * (p - 1));
}

float Circ(float p) {
    return 1 - std::sqrt(1 - p * p);
}

// The elastic family are damped sines of the toolkit's own. Each answers 0 where it would divide by zero.
float InElastic(float p) {
    return p == 0 ? 0 : 1 + (0.04f - 0.04f / p) * std::sin(25 * p);
}

float OutElastic(float p) {
    const float r = p - 1;
    return r == 0 ? 0 : 0.04f * p / r * std::sin(25 * r);
}

float InOutElastic(float p) {
    const float r = p - 0.5f;
    if (r == 0) {
        return 0;
    }
    return r < 0 ? (0.02f + 0.01f / r) * std::sin(50 * r) : 1 + (0.02f - 0.01f / r) * std::sin(50 * r);
}

constexpr EaseCurve kInBounce = Reversed<Shared<Ease::OutBounce>>;

// In the order of EaseAnim.
// clang-format off
constexpr std::array<EaseCurve, 31> kCurves{
    Shared<Ease::Linear>,
    Shared<Ease::InSine>,  Shared<Ease::OutSine>,   Shared<Ease::InOutSine>,
    Shared<Ease::InQuad>,  Shared<Ease::OutQuad>,   Shared<Ease::InOutQuad>,
    Shared<Ease::InCubic>, Shared<Ease::OutCubic>,  Shared<Ease::InOutCubic>,
    Shared<Ease::InQuart>, Shared<Ease::OutQuart>,  Shared<Ease::InOutQuart>,
    Quint,                 Reversed<Quint>,         InOut<Quint>,
    Expo,                  Reversed<Expo>,          InOut<Expo>,
    Circ,                  Reversed<Circ>,          InOut<Circ>,
    Shared<Ease::InBack>,  Shared<Ease::OutBack>,   Shared<Ease::InOutBack>,
    InElastic,             OutElastic,              InOutElastic,
    kInBounce,             Shared<Ease::OutBounce>, InOut<kInBounce>,
};
// clang-format on

} // namespace

EaseCurve CurveOf(EaseAnim ease) {
    return kCurves[IsDefined(ease) ? ToInt(ease) : 0];
}

} // namespace palq::toolkit
