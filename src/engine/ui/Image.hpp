#pragma once

#include "engine/ui/Widget.hpp"

namespace palq::ui {

enum class FillMethod {
    None,
    /// From the left. A sliced sprite is shortened, and so keeps its rounded end; any other is cut off.
    Horizontal,
    /// From the bottom, likewise.
    Vertical,
    /// Clockwise from the top.
    Radial
};

/// Shows a sprite over its rectangle, sliced if the sprite has slices; nothing while the sprite is empty.
class Image : public Widget {
public:
    Image() = default;
    /// Without a size it takes the sprite's own.
    explicit Image(palq::Sprite sprite, Vec2 size = {})
        : Widget(size == Vec2{} ? sprite.Size() : size), Sprite(sprite) {}

    palq::Sprite Sprite;
    /// Shows the sprite as large as it fits without stretching.
    bool KeepAspect = false;
    bool Tiled = false;
    bool FlipX = false;

    FillMethod Fill = FillMethod::None;
    /// Anything above 1 shows all of it.
    float FillAmount = 1;

    const std::string& SpriteName() const { return Sprite.Name(); }
    void SetSpriteName(std::string_view name) { Sprite = palq::Sprite(name); }
    void UseNativeSize() { Size = Sprite.Size(); }

private:
    void Draw(DrawList& list) override;
    Rect PictureArea() const;
    Rect FilledPart(float amount) const;
    Rect Rounded(const Rect& filled) const;
    void DrawSector(DrawList& list, const Rect& area, float amount) const;
};

} // namespace palq::ui
