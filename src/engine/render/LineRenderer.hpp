#pragma once

#include <vector>

#include "engine/render/Renderer.hpp"

namespace palq {

/// Shows a band through a series of points, with mitred corners.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> Points;
    /// When off, the points and widths are in its object's space.
    bool UseWorldSpace = true;
    float StartWidth = 0.1f;
    float EndWidth = 0.1f;
    palq::Color StartColor;
    palq::Color EndColor;
    /// Stretched along the whole line; plain colour when empty.
    palq::Sprite Sprite;

    void Emit(DrawList& list) override;
};

} // namespace palq
