#pragma once

#include <functional>
#include <vector>

#include "engine/motion/Keys.hpp"
#include "engine/motion/Tinted.hpp"

namespace palq {

/// Keyframes on the objects of one instance, and the calls made along the way; an Animator plays it.
///
///     Clip().Scale(frame, {{0, 1}, {0.1f, 1.1f}, {0.25f, 0, Ease::InQuad}}).AtEnd({&popup, &Popup::EndClose})
///
/// Places are local. A track whose target is gone is skipped.
class Clip {
public:
    Clip& Position(SceneObject& object, Keys<Vec3> keys);
    Clip& X(SceneObject& object, Keys<float> keys);
    Clip& Y(SceneObject& object, Keys<float> keys);
    /// Along x and y alike.
    Clip& Scale(SceneObject& object, Keys<float> keys);
    Clip& ScaleX(SceneObject& object, Keys<float> keys);
    Clip& ScaleY(SceneObject& object, Keys<float> keys);
    /// Degrees about the view axis, counter-clockwise.
    Clip& Turn(SceneObject& object, Keys<float> keys);
    Clip& Tint(const Tinted& target, Keys<Color> keys);
    Clip& Fade(const Tinted& target, Keys<float> keys);
    /// Anything else. Unlike the other tracks, it is not put back when the clip is left.
    Clip& Value(Callback<float> set, Keys<float> keys);

    /// Made in each pass, when the clip gets there.
    Clip& Event(float atSeconds, Callback<> call);
    /// An event at the length so far.
    Clip& AtEnd(Callback<> call) { return Event(length, std::move(call)); }
    /// Makes it at least that long.
    Clip& Lasting(float seconds);
    Clip& Looping();

    /// Up to its last key or event.
    float Length() const { return length; }
    bool IsLooping() const { return looping && length > 0; }

private:
    friend class Animator;

    struct Track {
        Lifetime target;
        std::function<void(float time)> pose;
        /// Reads the target as it is, and answers with what puts it back. May be empty.
        std::function<std::function<void()>()> remember;
    };

    struct TimedCall {
        float time;
        Callback<> call;
    };

    template <class T, class Get, class Set>
    Clip& AddTrack(const Referable& target, Keys<T> keys, Get get, Set set);

    std::vector<Track> tracks;
    /// In order of time.
    std::vector<TimedCall> events;
    float length = 0;
    bool looping = false;
};

} // namespace palq
