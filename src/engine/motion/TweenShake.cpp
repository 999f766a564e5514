/*
 * Shakes an object by playing a random plan of offsets, drawn up when the tween is made, on top of
 * the place where the object rests. The rest place is read at the first step, or taken over from a
 * shake of the same kind that is already running on the object. As the plan begins and ends with a
 * zero offset, both a finished and a killed shake leave the object at rest.
 */
#include <cmath>

#include "engine/core/Random.hpp"
#include "engine/motion/Keys.hpp"
#include "engine/motion/TweenState.hpp"

namespace palq {
namespace {

/// Offsets over the time from 0 to 1, each swinging roughly back from the one before, and the last to rest.
Keys<Vec3> PlanSwings(const Shake& shake, float seconds) {
    RandomSource& random = Random::ForLooks();
    // At least 2, so that one swing lies between the two rests. With 10 vibrations over 0.35
    // seconds it is 3: swings at 1/3 and 2/3, then rest at 1.
    const int count = std::max(2, static_cast<int>(static_cast<float>(shake.vibrations) * seconds));
    Keys<Vec3> swings{{0, Vec3(0)}};
    float degrees = random.Range(0.0f, 360.0f);
    for (int swing = 1; swing < count; ++swing) {
        const float time = static_cast<float>(swing) / static_cast<float>(count);
        const float stray = random.Range(-shake.randomness, shake.randomness);
        degrees += 180 + stray;
        const float side = swing % 2 == 0 ? 1 : -1;
        const Vec3 direction{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)),
                             side * std::cos(glm::radians(stray))};
        // Fades by the time of the key before, so the first swing has its full reach; with a count
        // of 3 the second has 2/3.
        const float reach = shake.fadeOut ? 1 - swings.back().time : 1;
        swings.push_back({time, direction * shake.strength * reach});
    }
    swings.push_back({1, Vec3(0)});
    return swings;
}

/// Shakes an object's local position, when Place is a Vec3, or its local rotation.
template <class Place>
class Shaking final : public TweenState {
public:
    Shaking(SceneObject& shaken, float seconds, const Shake& shake)
        : TweenState(shaken, seconds), object(shaken), swings(PlanSwings(shake, seconds)) {
        ease = Ease::Linear;
    }

    void Kill() override {
        // Must come before the base marks it killed, since IsStopped() would then be true. That
        // check also keeps a dead target's object from being touched.
        if (rest && !completed && !IsStopped()) {
            Apply(1);
        }
        TweenState::Kill();
    }

private:
    static constexpr bool kMoves = std::same_as<Place, Vec3>;

    void Begin() override {
        // While another shake has the object, only that one knows where it rests.
        for (const auto& tween : PerRun<Tweens>().running) {
            const auto* other =
                tween->target.lifetime == target.lifetime ? dynamic_cast<Shaking*>(tween.get()) : nullptr;
            // A shake without a rest place has not begun, which also rules out this one itself.
            if (other && other->rest && !other->killed && !other->completed) {
                rest = other->rest;
                return;
            }
        }
        if constexpr (kMoves) {
            rest = object.LocalPosition();
        } else {
            rest = object.LocalRotation();
        }
    }

    void Apply(float amount) override {
        if constexpr (kMoves) {
            object.SetLocalPosition(*rest + ValueAt(swings, amount));
        } else {
            object.SetLocalRotation(*rest * FromEulerAngles(ValueAt(swings, amount)));
        }
    }

    SceneObject& object;
    Keys<Vec3> swings;
    std::optional<Place> rest;
};

} // namespace

Tween Tween::ShakePosition(Ref<SceneObject> object, float seconds, const Shake& shake) {
    return Tween(std::make_shared<Shaking<Vec3>>(*object, seconds, shake));
}

Tween Tween::ShakeRotation(Ref<SceneObject> object, float seconds, const Shake& shake) {
    return Tween(std::make_shared<Shaking<Quat>>(*object, seconds, shake));
}

} // namespace palq
