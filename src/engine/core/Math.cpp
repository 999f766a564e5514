/*
 * Converts between Euler angles in degrees and quaternions, and builds a rotation from a viewing
 * direction. ToEulerAngles reads the angles back from the rotated axes, so it depends on the
 * turning order in FromEulerAngles; change both together.
 */
#include "engine/core/Math.hpp"

namespace palq {
namespace {

constexpr Vec3 kAxisX{1, 0, 0};
constexpr Vec3 kAxisY{0, 1, 0};
constexpr Vec3 kAxisZ{0, 0, 1};

// Brings -90 to 270, but takes a tiny negative such as -0.00005 as 0 instead of nearly 360.
float ToPositiveDegrees(float radians) {
    constexpr float kRoundingNoise = 1e-4f;
    const float degrees = glm::degrees(radians);
    return degrees < -kRoundingNoise ? degrees + 360 : std::max(degrees, 0.0f);
}

} // namespace

Quat FromEulerAngles(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kAxisY) * glm::angleAxis(radians.x, kAxisX) * glm::angleAxis(radians.z, kAxisZ);
}

Vec3 ToEulerAngles(Quat rotation) {
    constexpr float kAlmostOne = 0.999999f;
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Rounding can carry the sine just past 1, where asin gives NaN.
    const float sinX = std::clamp(-axes[2].y, -1.0f, 1.0f);
    const float x = ToPositiveDegrees(std::asin(sinX));

    // Looking straight up or down, turning about y and about z are the same thing.
    if (std::abs(sinX) > kAlmostOne) {
        return {x, ToPositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    }
    return {x, ToPositiveDegrees(std::atan2(axes[2].x, axes[2].z)),
            ToPositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{}) {
        return glm::identity<Quat>();
    }
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is zero or parallel to `forward`, so any axis well away from z serves instead.
    if (x == Vec3{}) {
        x = Normalized(glm::cross(std::abs(z.x) < 0.5f ? kAxisX : kAxisY, z));
    }
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

} // namespace palq
