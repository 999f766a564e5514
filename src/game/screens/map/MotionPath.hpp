#pragma once

#include <vector>

#include "engine/motion/KeyCurve.hpp"
#include "engine/scene/Component.hpp"

namespace palq {

/// A smooth path through points of its object's space, with curves that let a follower go along it at an even speed.
/// A normalized `uv` is a share of the path's length; any other is the path's own parameter. Results are in the world.
class MotionPath : public Component {
public:
    /// For each stretch between two points, when the curves are built.
    int samples = 10;
    std::vector<Vec3> controlPoints;
    /// The last point is the first.
    bool looping = false;

    /// From a share of the length to the parameter, and from the parameter to the direction of travel.
    KeyCurve uvLUT, xLUT, yLUT, zLUT;
    /// A second path that runs beside the first, and its curves.
    std::vector<Vec3> truckPoints;
    float truckpointlength = 0;
    KeyCurve uvLUT_Truck, xLUT_Truck, yLUT_Truck, zLUT_Truck;

    Vec3 centerPoint() const;
    float length() const;

    /// Derives the truck path.
    void Init();
    /// These two build the curves, which nothing else does.
    void Rebuild();
    void Rebuild_Truck();

    float NormalizedUV(float uv) const { return uvLUT.Evaluate(uv); }
    Vec3 PointOnPath(float uv) const;
    Vec3 PointOnNormalizedPath(float uv) const { return PointOnPath(NormalizedUV(uv)); }
    Vec3 PointOnNormalizedPathTruck(float uv) const;
    Vec3 NormalOnPath(float uv) const;
    Vec3 NormalOnNormalizedPath(float uv) const { return NormalOnPath(NormalizedUV(uv)); }
    /// The share of the length at which a control point lies.
    float GetNormalizedUV(int index) const;
    float GetNormalizedUVTruck(int index) const;

private:
    void OnCreate() override { Init(); }
    void BuildCurves(const std::vector<Vec3>& points, float pathLength, KeyCurve& uv, KeyCurve& x, KeyCurve& y,
                     KeyCurve& z);
};

/// Moves its object along a MotionPath, facing the way it goes.
class FollowMotionPath : public Component {
public:
    Ref<MotionPath> motionPath;
    /// A share of the path's length, as is `uv`.
    float startPosition = 0;
    /// In units a second; backwards when negative.
    float speed = 0;
    bool loop = false;
    float uv = 0;
    /// While set, a follower that loops stands where it is, as what loops idly does behind a popup's dimmer, and goes
    /// on from there once let go.
    bool HoldsIdleLoop = false;

    void StageSetting() {}

private:
    void OnStart() override;
    void OnFixedStep() override;
};

} // namespace palq
