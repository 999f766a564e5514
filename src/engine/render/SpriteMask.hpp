#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

/// An unseen upright rectangle that cuts the renderers of its camera that ask for it through `Renderer::Masking`.
class SpriteMask final : public Component {
public:
    /// In its object's space.
    Rect Area{{-0.5f, -0.5f}, {0.5f, 0.5f}};
    /// How much nearer to the viewer than its object it lies, in its object's space.
    float Depth = 0;
};

} // namespace palq
