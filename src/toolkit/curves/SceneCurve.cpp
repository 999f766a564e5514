/*
 * Holds an optional spline for a scene object, passes edits on to it and moves other objects along
 * it. The edits go through Edit, which raises ChangeCurveEvent after the change. Both kinds of
 * move turn time into a distance, one with a tween and the other with a routine, and leave it to
 * Place to turn that distance into a position.
 */
#include "toolkit/curves/SceneCurve.hpp"

#include "engine/core/Log.hpp"
#include "engine/ui/Widget.hpp"
#include "toolkit/tween/SimpleTween.hpp"

namespace palq::toolkit {

void SceneCurve::OnCreate() {
    if (!Created()) {
        SetInitial();
    }
}

void SceneCurve::SetInitial() {
    if (const Ref<ui::Widget> widget = Object().Get<ui::Widget>()) {
        const float height = widget->Size.y;
        // Four evenly spaced handles on a vertical line: a height of 300 puts them at -150, -50,
        // 50 and 150.
        curve = CRCurve({{0, -height / 2, 0}, {0, -height / 6, 0}, {0, height / 6, 0}, {0, height / 2, 0}});
    } else {
        curve = CRCurve({{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}});
    }
    ChangeCurveEvent();
    Log::Debug("createdTrue");
}

template <class Change>
void SceneCurve::Edit(Change change) {
    // Without a curve an edit is ignored. An index that makes the curve throw also skips the
    // event, but a removal that CRCurve declines at three handles still raises it.
    if (curve) {
        change();
        ChangeCurveEvent();
    }
}

void SceneCurve::RemovePoint(int index) {
    Edit([&] { curve->RemovePoint(index); });
}

void SceneCurve::AddPoint(int index) {
    Edit([&] { curve->AddPoint(index); });
}

void SceneCurve::ChangePoint(int index, Vec3 position) {
    Edit([&] { curve->ChangePoint(index, position); });
}

void SceneCurve::AddPoint(Vec3 position) {
    Edit([&] { curve->AddPoint(position); });
}

DebugLines SceneCurve::Display(bool selected) const {
    const bool shown = displayMode == DisplayMode::Display || (displayMode == DisplayMode::DisplaySelected && selected);
    DebugLines lines = curve && shown ? curve->Display(Object()) : DebugLines();
    for (DebugLine& line : lines) {
        line.color = color;
    }
    return lines;
}

void SceneCurve::MoveAlongPath(Ref<SceneObject> moved, Ref<SceneObject> relativeTo, float time, float delay,
                               EaseAnim easeAnim, Callback<> completeCallBack) {
    // The length is read once, at the start, while Place asks the curve as it is at each update.
    SimpleTween::Value(moved, 0, Length(), time)
        .SetOnUpdate({this, [=, this](float distance) { Place(moved, relativeTo, distance); }})
        .SetEase(easeAnim)
        .SetDelay(delay)
        .AddCompleteCallBack(std::move(completeCallBack));
}

void SceneCurve::MoveAlongPath(Ref<SceneObject> moved, Ref<SceneObject> relativeTo, float startSpeed, float endSpeed,
                               float delay, Callback<> completeCallBack) {
    StartRoutine(
        MoveC(std::move(moved), std::move(relativeTo), startSpeed, endSpeed, delay, std::move(completeCallBack)));
}

void SceneCurve::Place(const Ref<SceneObject>& moved, const Ref<SceneObject>& relativeTo, float distance) const {
    if (moved) {
        moved->SetPosition(relativeTo->LocalToWorld(Curve().GetPosition(distance)));
    }
}

// It ends by the time and not by the distance, which a move that slows to a halt might never quite reach.
Routine SceneCurve::MoveC(Ref<SceneObject> moved, Ref<SceneObject> relativeTo, float startSpeed, float endSpeed,
                          float delay, Callback<> completeCallBack) {
    co_await Seconds(delay);
    const float length = Length();
    float distance = 0;
    for (float elapsed = 0; distance < length;) {
        Log::Debug("move: {}", distance);
        elapsed += Time::Delta();
        // Length 10 with speeds 4 and 0 gives an acceleration of -0.8 and a duration of 2 * 10 /
        // (4 + 0) = 5 seconds; after 2 seconds the distance is 8 - 1.6 = 6.4. A length of 0 never
        // enters the loop, so nothing is divided by it.
        const float acceleration = (endSpeed * endSpeed - startSpeed * startSpeed) / (2 * length);
        const bool over = elapsed * (startSpeed + endSpeed) >= 2 * length;
        distance = over ? length : std::min(length, elapsed * elapsed * acceleration / 2 + elapsed * startSpeed);
        Place(moved, relativeTo, distance);
        co_await EndOfFrame();
    }
    completeCallBack();
}

} // namespace palq::toolkit
