#pragma once

#include <optional>

#include "engine/scene/Component.hpp"
#include "toolkit/curves/VCurve.hpp"
#include "toolkit/tween/EaseAnim.hpp"

namespace palq::toolkit {

enum class DisplayMode { None, Display, DisplaySelected };

/// A path in a scene, along which it moves other objects.
class SceneCurve : public Component {
public:
    /// Without one from the scene, it makes a plain one when it is created.
    std::optional<CRCurve> curve;
    DisplayMode displayMode = DisplayMode::Display;
    Color color;
    CallbackList<> ChangeCurveEvent;

    bool Created() const { return curve.has_value(); }
    const CRCurve& Curve() const { return curve.value(); }
    int HandlesCount() const { return curve ? curve->HandlesCount() : 0; }
    float Length() const { return curve ? curve->Length() : 0; }
    Vec3 GetHandlePosition(int index) const { return Curve().GetHandlePosition(index); }

    void SetInitial();
    void RemovePoint(int index);
    void AddPoint(int index);
    void ChangePoint(int index, Vec3 position);
    void AddPoint(Vec3 position);
    /// Its picture for an editing tool, as the display mode allows.
    DebugLines Display(bool selected) const;

    /// In a given time. The path is taken to lie in the space of `relativeTo`.
    void MoveAlongPath(Ref<SceneObject> moved, Ref<SceneObject> relativeTo, float time, float delay, EaseAnim easeAnim,
                       Callback<> completeCallBack);
    /// At a speed that changes evenly from the first to the second.
    void MoveAlongPath(Ref<SceneObject> moved, Ref<SceneObject> relativeTo, float startSpeed, float endSpeed,
                       float delay, Callback<> completeCallBack);

private:
    void OnCreate() override;
    template <class Change>
    void Edit(Change change);
    void Place(const Ref<SceneObject>& moved, const Ref<SceneObject>& relativeTo, float distance) const;
    Routine MoveC(Ref<SceneObject> moved, Ref<SceneObject> relativeTo, float startSpeed, float endSpeed, float delay,
                  Callback<> completeCallBack);
};

} // namespace palq::toolkit
