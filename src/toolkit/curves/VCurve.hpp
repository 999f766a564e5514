#pragma once

#include <vector>

#include "toolkit/curves/Spline.hpp"

namespace palq::toolkit {

/// A path through handles that can be edited. An index outside them throws.
class VCurve {
public:
    explicit VCurve(std::vector<Vec3> handles) : handlesPositions(std::move(handles)) {}
    virtual ~VCurve() = default;

    int HandlesCount() const { return static_cast<int>(handlesPositions.size()); }
    Vec3 GetHandlePosition(int index) const { return handlesPositions.at(index); }
    /// Along the straight lines between its points.
    float Length() const { return distances.empty() ? 0 : distances.back(); }

    virtual void RemovePoint(int index);
    /// Halfway between that handle and the next.
    virtual void AddPoint(int index);
    virtual void ChangePoint(int index, Vec3 position);
    virtual void AddPoint(Vec3 position);
    virtual Vec3 GetPosition(float /*distance*/) const { return {}; }
    virtual std::vector<Vec3> GetPositions(int /*count*/) const { return {}; }
    virtual DebugLines Display(const SceneObject& transform) const;

protected:
    void CacheDistances(const std::vector<Vec3>& points);

    std::vector<Vec3> handlesPositions;
    std::vector<Vec3> controlPositions;
    std::vector<float> distances;
};

/// A Catmull-Rom spline through the handles.
class CRCurve final : public VCurve {
public:
    explicit CRCurve(std::vector<Vec3> handles);

    /// Keeps three handles at least.
    void RemovePoint(int index) override;
    void AddPoint(int index) override;
    void ChangePoint(int index, Vec3 position) override;
    void AddPoint(Vec3 position) override;
    /// A distance beyond either end comes round from the other.
    Vec3 GetPosition(float distance) const override;
    std::vector<Vec3> GetPositions(int count) const override;
    DebugLines Display(const SceneObject& transform) const override;

private:
    void CreateControlPositons();
};

/// Straight lines through the handles, to be looked at only.
class MultiLine final : public VCurve {
public:
    explicit MultiLine(std::vector<Vec3> handles);

    DebugLines Display(const SceneObject& transform) const override;
};

} // namespace palq::toolkit
