/*
 * Draws its sprite plain, sliced or tiled over LocalBounds, which puts the pivot at the object's
 * origin. A 200 pixel sprite at 100 per unit, pivoted at its middle, spans -1 to 1.
 */
#include "engine/render/SpriteRenderer.hpp"

namespace palq {

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 size = Size == Vec2{} ? Sprite.Size() / PixelsPerUnit : Size;
    return {-Pivot * size, (1.0f - Pivot) * size};
}

void SpriteRenderer::Emit(DrawList& list) {
    if (!Sprite) {
        return;
    }
    Mat4& place = list.CurrentPen().localToWorld;
    // Negates the matrix's x axis, which mirrors the picture about its pivot.
    place[0] *= FlipX ? -1 : 1;
    switch (Mode) {
    case SpriteMode::Simple:
        list.AddQuad(Sprite, LocalBounds());
        break;
    case SpriteMode::Sliced:
        list.AddSliced(Sprite, LocalBounds(), {}, 1 / PixelsPerUnit);
        break;
    case SpriteMode::Tiled:
        list.AddTiled(Sprite, LocalBounds(), {}, 1 / PixelsPerUnit);
        break;
    }
}

} // namespace palq
