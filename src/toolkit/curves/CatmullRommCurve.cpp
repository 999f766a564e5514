/*
 * Turns points into a list of samples with running distances, and answers later queries from that
 * list alone. Unless it turns its input down, a constructor fills the samples and ends in Finish,
 * which derives the end tangents and the table of distances. GetPositionEL looks a distance up in
 * that table, or follows a tangent beyond the ends. Samples and distances must keep the same order
 * and length, because an index found in one is used in the other.
 */
#include "toolkit/curves/CatmullRommCurve.hpp"

#include "engine/core/Log.hpp"

namespace palq::toolkit {
namespace {

constexpr std::size_t kFewestSamples = 3;

} // namespace

CatmullRommCurve::CatmullRommCurve(std::span<const Vec3> handlesPositions, float resolution) {
    if (handlesPositions.size() < 2 || resolution <= 0) {
        return;
    }
    const std::vector<Vec3> control = WithEndsDoubled(handlesPositions);
    // Three handles at a resolution of 0.25 make two segments of four steps: eight appended
    // samples after the doubled start, and one closing sample, 11 in all.
    const int loops = FloorToInt(1 / resolution);
    controlPositionsExt.assign(2, {.PosL = control.front()});
    for (std::size_t segment = 1; segment + 2 < control.size(); ++segment) {
        for (int step = 1; step <= loops; ++step) {
            Vec3 derivative{};
            const Vec3 point =
                GetCatmullRomPosition(static_cast<float>(step) * resolution, control[segment - 1], control[segment],
                                      control[segment + 1], control[segment + 2], derivative);
            Append(point, derivative);
        }
    }

    std::vector<CMPos>& samples = controlPositionsExt;
    samples.push_back({samples.back().Dist, control.back()});
    samples.front().DirToNext = samples[1].DirToNext;
    // Append sets a direction only on the sample before the new one, so the last two still have
    // none and take that of the third from the end.
    samples.end()[-1].DirToNext = samples.end()[-2].DirToNext = samples.end()[-3].DirToNext;
    Finish();
}

CatmullRommCurve::CatmullRommCurve(std::span<const Vec3> contrPosExt) {
    Log::Debug("Create positions");
    if (contrPosExt.size() <= kFewestSamples) {
        return;
    }
    controlPositionsExt = {{.PosL = contrPosExt.front()}};
    for (const Vec3 point : contrPosExt.subspan(1)) {
        Append(point);
    }
    // The last point only closes the curve, as the doubled end of a sampled one does.
    controlPositionsExt.back().Dist = controlPositionsExt.end()[-2].Dist;
    Finish();
}

CatmullRommCurve::CatmullRommCurve(std::vector<CMPos> controlPosExt) : controlPositionsExt(std::move(controlPosExt)) {
    Finish();
}

CatmullRommCurve::CatmullRommCurve(const CatmullRommCurve& curve, bool asNormal, float dY) {
    const std::vector<CMPos>& source = curve.controlPositionsExt;
    if (!asNormal) {
        for (const CMPos& sample : source) {
            controlPositionsExt.push_back({sample.Dist, sample.PosL, sample.DirToNext});
        }
    } else if (!source.empty()) {
        controlPositionsExt.assign(2, {.PosL = source[0].PosL + dY * LeftNormal(source[1].DirToNext)});
        for (std::size_t index = 2; index < source.size(); ++index) {
            // The last two points borrow the direction of the third from the end: of 11 samples, 9
            // and 10 use sample 8. A curve that is not empty has at least three samples, so the
            // subtraction cannot wrap. Append measures the distances afresh along the shifted
            // points.
            Append(source[index].PosL + dY * LeftNormal(source[std::min(index, source.size() - 3)].DirToNext));
        }
    }
    Finish();
}

Vec3 CatmullRommCurve::GetPositionEL(float dist, Vec3& rotDir) const {
    if (dist < 0) {
        // The left tangent points away from the curve and dist is negative, so a dist of -2 lands
        // two units outside; rotDir is reversed to face along the curve.
        rotDir = {-leftTangente.Dir.x, -leftTangente.Dir.y, 0};
        return leftTangente.StartPosL - Normalized(leftTangente.Dir) * dist;
    }
    // An empty curve must leave here even for a dist of 0, since FindSegment needs at least one
    // distance.
    if (dist > LengthCPE() || IsEmpty()) {
        rotDir = rightTangente.Dir;
        return rightTangente.StartPosL + Normalized(rightTangente.Dir) * (dist - LengthCPE());
    }
    const auto [at, t] = FindSegment(distances, dist);
    const std::vector<CMPos>& samples = controlPositionsExt;
    rotDir = samples[at[2]].DirToNext;
    return GetCatmullRomPosition(t, samples[at[0]].PosL, samples[at[1]].PosL, samples[at[2]].PosL, samples[at[3]].PosL);
}

Vec3 CatmullRommCurve::GetPositionEL(float dist) const {
    Vec3 unused{};
    return GetPositionEL(dist, unused);
}

std::vector<Vec3> CatmullRommCurve::GetPositionsEL(int count) const {
    std::vector<Vec3> positions;
    for (const float distance : EvenDistances(LengthCPE(), count)) {
        positions.push_back(GetPositionEL(distance));
    }
    return positions;
}

DebugLines CatmullRommCurve::DisplayCatmullRomSplineEL(const SceneObject& transform, bool showEndTangetns,
                                                       bool showLineTangents) const {
    constexpr float kEndTangentSteps = 5;
    DebugLines lines;
    const auto add = [&](Vec3 from, Vec3 to, Color color) {
        lines.push_back({transform.LocalToWorld(from), transform.LocalToWorld(to), color});
    };
    for (std::size_t index = 1; index < controlPositionsExt.size(); ++index) {
        const CMPos& sample = controlPositionsExt[index];
        add(controlPositionsExt[index - 1].PosL, sample.PosL, Color::White());
        if (showLineTangents) {
            add(sample.PosL, sample.PosL + sample.FirstDer, {0, 0, 1});
        }
    }
    if (showEndTangetns && !IsEmpty()) {
        for (const EndTangente& tangent : {leftTangente, rightTangente}) {
            add(tangent.StartPosL, tangent.StartPosL + kEndTangentSteps * tangent.Dir, {1, 0, 0});
        }
    }
    return lines;
}

void CatmullRommCurve::Append(Vec3 position, Vec3 firstDer) {
    CMPos& last = controlPositionsExt.back();
    last.SetDirToNextPos(position);
    // There must already be a sample to measure from. Its distance is read before push_back can
    // move the list.
    controlPositionsExt.push_back({last.Dist + glm::length(last.DirToNext), position, {}, firstDer});
}

void CatmullRommCurve::Finish() {
    std::vector<CMPos>& samples = controlPositionsExt;
    // The right tangent reads the third sample from the end, so a shorter list is emptied and the
    // default tangents stay.
    if (samples.size() < kFewestSamples) {
        samples.clear();
        return;
    }
    leftTangente = {samples.front().PosL, -samples[1].DirToNext};
    rightTangente = {samples.back().PosL, samples.end()[-3].DirToNext};
    for (const CMPos& sample : samples) {
        distances.push_back(sample.Dist);
    }
}

} // namespace palq::toolkit
