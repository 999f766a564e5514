#pragma once

#include <functional>

#include "engine/input/Pickable.hpp"
#include "engine/render/Renderer.hpp"

namespace palq::ui {

/// A rectangle of a screen, in layout units. A plain one is unseen: a frame for layout, or an area for the pointer.
/// Widgets are drawn by the depth of their Panel, then by their own, then in the order of the tree.
class Widget : public Renderer, public Pickable {
public:
    explicit Widget(Vec2 size = {}) : Size(size) {}

    Vec2 Size;
    /// The point of the rectangle that lies on the object, from (0, 0) at the lower left to (1, 1).
    Vec2 Pivot{0.5f, 0.5f};
    int Depth = 0;
    /// Stops the pointer. It also does so without this, when its own object has a PointerHandler.
    bool Solid = false;
    /// Gives each vertex another colour, by its place in the object's space, before Color tints it.
    std::function<palq::Color(Vec2, palq::Color)> Recoloring;

    Rect LocalBounds() const { return {-Size * Pivot, Size * (1.0f - Pivot)}; }
    Rect WorldBounds() const { return ToWorld(Object(), LocalBounds()); }
    /// Where a screen point lies in its object's space.
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    /// Live, not faded out, and at least partly on the screen and within its clip.
    bool IsVisible() const;

    SortKey Sorting() const final;
    void Emit(DrawList& list) final;
    bool Overlaps(Vec2 worldPoint) const final;

protected:
    void OnEnable() override { List(); }
    void OnDisable() override { Unlist(); }

    virtual void Draw(DrawList& /*list*/) {}
    /// What it may paint, in its object's space.
    virtual Rect DrawnBounds() const { return LocalBounds(); }

private:
    Component& AsComponent() override { return *this; }
    bool IsWidget() const override { return true; }
    bool StopsPointer() const override;
    Rect PickArea() const override;
    SortKey PickOrder() const override { return Sorting(); }
};

/// A rectangle of an object's space in that of an ancestor, even while the ancestor is scaled to nothing. Rotations
/// are left out.
Rect ToAncestor(const SceneObject& object, Rect area, const SceneObject& ancestor);

} // namespace palq::ui
