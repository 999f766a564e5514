#pragma once

#include "engine/render/DrawList.hpp"
#include "engine/scene/Component.hpp"

namespace palq {

/// How many layout pixels of a sprite make a unit of the world, unless a renderer says otherwise.
inline constexpr float kWorldPixelsPerUnit = 100;

/// Where something is drawn among all that one camera sees: by layer, then order, then rank, each from low to high,
/// and then from far (high z) to near. Ties go by the order of the scene tree.
struct SortKey {
    int layer = 0;
    int order = 0;
    /// For widgets, which are ranked within their panel.
    int rank = 0;
    float z = 0;
};

/// The base of every component that is seen. It is asked for its geometry in each frame that is drawn, while it is
/// live, and costs nothing otherwise. It uses none of the hooks.
class Renderer : public Component {
public:
    int SortingLayer = 0;
    int SortingOrder = 0;
    palq::Color Color;
    palq::Blend Blend = palq::Blend::Normal;
    palq::Masking Masking = palq::Masking::None;

    virtual SortKey Sorting() const { return {SortingLayer, SortingOrder, 0, Object().Position().z}; }
    /// Adds what it shows, in its object's own space. The list's pen already holds its colour, blend and masking.
    virtual void Emit(DrawList& list) = 0;
};

} // namespace palq
