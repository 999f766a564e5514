#pragma once

#include "engine/render/Renderer.hpp"

namespace palq {

enum class SpriteMode { Simple, Sliced, Tiled };

/// Shows a sprite at its object, or nothing while the sprite is empty.
class SpriteRenderer : public Renderer {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(palq::Sprite sprite, int sortingOrder = 0) : Sprite(sprite) { SortingOrder = sortingOrder; }

    palq::Sprite Sprite;
    bool FlipX = false;
    SpriteMode Mode = SpriteMode::Simple;
    /// In units. Zero stands for the sprite's own size.
    Vec2 Size{};
    /// The point of the picture that lies on the object, from (0, 0) at the lower left to (1, 1).
    Vec2 Pivot{0.5f, 0.5f};
    /// Make it 1 among widgets.
    float PixelsPerUnit = kWorldPixelsPerUnit;

    /// What it covers in its object's space, before flipping.
    Rect LocalBounds() const;
    void Emit(DrawList& list) override;
};

} // namespace palq
