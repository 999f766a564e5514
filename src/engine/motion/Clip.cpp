/*
 * Builds a clip from tracks that write a value for a given time. Tracks with a target can also
 * remember the value they are about to change, so that Animator can put it back when it leaves the
 * state. The methods for single properties supply only a reader and a writer, and AddTrack joins
 * these with the keys. Tracks and events stretch the clip to their own end, and the building calls
 * return the clip for chaining.
 */
#include "engine/motion/Clip.hpp"

#include <stdexcept>

namespace palq {
namespace {

Vec3 WithX(Vec3 vector, float x) {
    return {x, vector.y, vector.z};
}

Vec3 WithY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}

template <class T>
float LengthOf(const Keys<T>& keys) {
    // Equal times pass: keys at 0, 0.5, 0.5 and 1 are in order and give a length of 1.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe<T>::time)) {
        throw std::invalid_argument("A clip's track needs keys, in order of time");
    }
    return keys.back().time;
}

} // namespace

template <class T, class Get, class Set>
Clip& Clip::AddTrack(const Referable& target, Keys<T> keys, Get get, Set set) {
    // Comes first because it checks the keys, so that bad ones throw before a track is added, and
    // because they are moved away below.
    Lasting(LengthOf(keys));
    tracks.push_back({Lifetime(target), [set, path = std::move(keys)](float time) { set(ValueAt(path, time)); },
                      [get, set] { return std::bind_front(set, get()); }});
    return *this;
}

Clip& Clip::Position(SceneObject& object, Keys<Vec3> keys) {
    return AddTrack(
        object, std::move(keys), [&object] { return object.LocalPosition(); },
        [&object](Vec3 position) { object.SetLocalPosition(position); });
}

Clip& Clip::X(SceneObject& object, Keys<float> keys) {
    return AddTrack(
        object, std::move(keys), [&object] { return object.LocalPosition().x; },
        [&object](float x) { object.SetLocalPosition(WithX(object.LocalPosition(), x)); });
}

Clip& Clip::Y(SceneObject& object, Keys<float> keys) {
    return AddTrack(
        object, std::move(keys), [&object] { return object.LocalPosition().y; },
        [&object](float y) { object.SetLocalPosition(WithY(object.LocalPosition(), y)); });
}

Clip& Clip::Scale(SceneObject& object, Keys<float> keys) {
    ScaleX(object, keys);
    return ScaleY(object, std::move(keys));
}

Clip& Clip::ScaleX(SceneObject& object, Keys<float> keys) {
    return AddTrack(
        object, std::move(keys), [&object] { return object.LocalScale().x; },
        [&object](float x) { object.SetLocalScale(WithX(object.LocalScale(), x)); });
}

Clip& Clip::ScaleY(SceneObject& object, Keys<float> keys) {
    return AddTrack(
        object, std::move(keys), [&object] { return object.LocalScale().y; },
        [&object](float y) { object.SetLocalScale(WithY(object.LocalScale(), y)); });
}

Clip& Clip::Turn(SceneObject& object, Keys<float> keys) {
    return AddTrack(
        object, std::move(keys), [&object] { return object.LocalEulerAngles().z; },
        [&object](float degrees) { object.SetLocalRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 0, 1))); });
}

Clip& Clip::Tint(const Tinted& target, Keys<Color> keys) {
    // The color's address is taken out because `target` is only borrowed for this call. The track
    // follows the owner's lifetime, so the color must last as long as its owner.
    Color* color = target.color;
    return AddTrack(
        *target.owner, std::move(keys), [color] { return *color; }, [color](Color value) { *color = value; });
}

Clip& Clip::Fade(const Tinted& target, Keys<float> keys) {
    float* alpha = &target.color->a;
    return AddTrack(
        *target.owner, std::move(keys), [alpha] { return *alpha; }, [alpha](float value) { *alpha = value; });
}

Clip& Clip::Value(Callback<float> set, Keys<float> keys) {
    Lasting(LengthOf(keys));
    // Has neither a target nor a way to remember, so what it sets stays when the state is left.
    tracks.push_back(
        {.pose = [write = std::move(set), path = std::move(keys)](float time) { write(ValueAt(path, time)); }});
    return *this;
}

Clip& Clip::Event(float atSeconds, Callback<> call) {
    // Keeps the events sorted by time, as Animator raises them in one forward walk. Those at the
    // same time stay in the order in which they were added.
    events.insert(std::ranges::upper_bound(events, atSeconds, {}, &TimedCall::time), {atSeconds, std::move(call)});
    return Lasting(atSeconds);
}

Clip& Clip::Lasting(float seconds) {
    // Only ever lengthens: asking for 1 second leaves a clip of 2 seconds as it is.
    length = std::max(length, seconds);
    return *this;
}

Clip& Clip::Looping() {
    looping = true;
    return *this;
}

} // namespace palq
