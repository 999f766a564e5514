#pragma once

#include <optional>
#include <span>
#include <vector>

#include "toolkit/curves/Spline.hpp"

namespace palq::toolkit {

/// One sample of a curve.
struct CMPos {
    /// From the first sample.
    float Dist = 0;
    Vec3 PosL{};
    Vec3 DirToNext{};
    /// Zero where the sample is no point of the spline.
    Vec3 FirstDer{};

    void SetDirToNextPos(Vec3 nextPosition) { DirToNext = nextPosition - PosL; }
};

/// The straight line in which a curve goes on beyond one of its ends.
struct EndTangente {
    Vec3 StartPosL{};
    Vec3 Dir{};
};

/// A Catmull-Rom spline that is sampled once and then answers by distance, also beyond its ends. One that was given
/// too few points is empty, and is the x axis to whoever asks.
class CatmullRommCurve {
public:
    /// `resolution` is the step between samples, as a share of a segment.
    CatmullRommCurve(std::span<const Vec3> handlesPositions, float resolution);
    /// Takes the points as its samples.
    explicit CatmullRommCurve(std::span<const Vec3> contrPosExt);
    explicit CatmullRommCurve(std::vector<CMPos> controlPosExt);
    /// A copy, or with `asNormal` the parallel curve `dY` to the left.
    CatmullRommCurve(const CatmullRommCurve& curve, bool asNormal, float dY);

    bool IsEmpty() const { return controlPositionsExt.empty(); }
    const std::vector<CMPos>& Samples() const { return controlPositionsExt; }
    float LengthCPE() const { return distances.empty() ? 0 : distances.back(); }

    Vec3 GetPositionEL(float dist, Vec3& rotDir) const;
    Vec3 GetPositionEL(float dist) const;
    std::vector<Vec3> GetPositionsEL(int count) const;
    /// Builds nothing: a parallel curve comes from the constructor above.
    std::optional<CatmullRommCurve> OffsetCurve(float /*dist*/, const SceneObject& /*transform*/) const { return {}; }
    DebugLines DisplayCatmullRomSplineEL(const SceneObject& transform, bool showEndTangetns,
                                         bool showLineTangents = false) const;

private:
    void Append(Vec3 position, Vec3 firstDer = {});
    void Finish();

    std::vector<CMPos> controlPositionsExt;
    std::vector<float> distances;
    EndTangente leftTangente{{}, {-1, 0, 0}};
    EndTangente rightTangente{{}, {1, 0, 0}};
};

} // namespace palq::toolkit
