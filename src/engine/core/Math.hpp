#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Vectors, colours and rectangles. x points right, y up and z away from the viewer; angles are in degrees.
/// glm leaves a vector uninitialised unless it is given braces: write `Vec3 offset{};`.
namespace palq {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// A colour with straight (not premultiplied) alpha, each part from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {static_cast<float>((rgb >> 16) & 0xff) / 255, static_cast<float>((rgb >> 8) & 0xff) / 255,
                static_cast<float>(rgb & 0xff) / 255, alpha};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle, from its lower left corner to its upper right.
struct Rect {
    Vec2 min{};
    Vec2 max{};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    /// Empty when they share no area.
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Goes beyond `from` and `to` when `t` is outside 0 to 1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// The nearest whole number; halves go to the even neighbour.
inline int RoundToInt(double value) {
    return static_cast<int>(std::lrint(value));
}

enum class Rounding { Down, Up };

/// The farthest from zero that FloorToInt and CeilToInt go, with room to add another such number either way.
constexpr int kFarthestWhole = std::numeric_limits<int>::max() / 2;

/// The value rounded that way to a whole number, and kept within `farthest` of zero whatever its size. One that is not
/// a number becomes 0.
inline int ToWhole(double value, Rounding rounding, int farthest) {
    if (std::isnan(value)) {
        return 0;
    }
    const auto limit = static_cast<double>(farthest);
    return static_cast<int>(
        std::clamp(rounding == Rounding::Down ? std::floor(value) : std::ceil(value), -limit, limit));
}

inline int FloorToInt(double value) {
    return ToWhole(value, Rounding::Down, kFarthestWhole);
}

inline int CeilToInt(double value) {
    return ToWhole(value, Rounding::Up, kFarthestWhole);
}

/// The unit vector along `vector`, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    constexpr float kShortest = 1e-5f;
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vector{};
}

/// The rotation that turns about z, then x, then y.
Quat FromEulerAngles(Vec3 degrees);
/// The inverse of FromEulerAngles, each angle from 0 up to 360.
Vec3 ToEulerAngles(Quat rotation);
/// The rotation that points the z axis along `forward`, with the y axis as near to `up` as it can be.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

} // namespace palq
