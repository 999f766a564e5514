#pragma once

#include <vector>

#include "engine/ui/Label.hpp"
#include "toolkit/text/TextLine.hpp"

namespace palq::toolkit {

/// Spaces out the letters of the label on its object, and bends its lines along a spline. With fewer than two handles
/// it bends nothing. After changing a field, call OnChangeSpline.
class EasyTextDeformer : public ui::TextEffect {
public:
    bool useCurve = true;
    bool rotateSymbols = false;
    bool adjustSpacing = true;
    /// In the label's space. Unless `curveCreated` is set, they become a straight run under the first line.
    std::vector<Vec3> handlesPositions;
    bool curveCreated = false;
    /// By an editing tool.
    bool Selected = false;

    float Spacing() const { return m_Spacing; }
    void SetSpacing(float spacing);
    void OnChangeSpline();

    int HandlesCount() const { return static_cast<int>(handlesPositions.size()); }
    void CreateInitialHandles();
    void SetInitial();
    void AddPoint(int selectedIndex) { InsertMidpointAfter(handlesPositions, selectedIndex); }
    void RemovePoint(int selectedIndex) { RemoveHandle(handlesPositions, selectedIndex); }
    /// Its curve for an editing tool, while it is selected.
    DebugLines Display() const;

    void ModifyMesh(TextMesh& mesh) override;

private:
    void ModifyVertices(TextMesh& mesh, TextAlign align);
    void SplitIntoLines(const TextMesh& mesh);
    void BendLines(TextAlign align);

    float m_Spacing = 0;
    std::vector<TextLine> lines;
    std::vector<CatmullRommCurve> curves;
};

} // namespace palq::toolkit
