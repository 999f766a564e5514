#pragma once

#include <functional>
#include <optional>

#include "engine/input/Pickable.hpp"
#include "engine/render/Renderer.hpp"

namespace palq::ui {

/// Gives the widgets at and under its object a depth, a clip region and its Color, with the alpha. Panels nest: clips
/// and colours combine, and one that has no depth of its own is drawn in its place within the panel above.
class Panel final : public Renderer, public Pickable {
public:
    /// What the panels at and above an object make of it.
    struct Influence {
        int layer = 0;
        int depth = 0;
        palq::Color tint;
        /// In the world, as is the softness.
        std::optional<Rect> clip;
        float softness = 0;

        /// Visits the strips of the clip, each with its alpha: the middle, and the steps of the soft edges.
        void ForEachBand(const std::function<void(const Rect&, float)>& visit) const;
    };

    Panel() = default;
    explicit Panel(int panelDepth) : depth(panelDepth) {}

    static Influence On(const SceneObject& object);

    /// It is the SortingOrder of its widgets: give it to particles and sprites that are to be drawn among them.
    int Depth() const { return On(Object()).depth; }
    void SetDepth(int newDepth) { depth = newDepth; }

    /// In its object's space, before any scrolling.
    std::optional<Rect> ClipRegion;
    /// How far a scroll view has shifted the region to keep it in place.
    Vec2 ClipOffset{};
    /// Widgets fade out over this distance towards the region's top and bottom.
    float ClipSoftness = 0;

    /// The region with its offset. Throws when the panel does not clip.
    Rect CurrentClip() const;

    void Emit(DrawList& /*list*/) override {}

private:
    void OnEnable() override { List(); }
    void OnDisable() override { Unlist(); }

    // The clip region takes the pointer for a handler on the same object, such as a scroll view.
    Component& AsComponent() override { return *this; }
    bool IsWidget() const override { return true; }
    bool StopsPointer() const override;
    bool Overlaps(Vec2 worldPoint) const override { return PickArea().Contains(worldPoint); }
    Rect PickArea() const override { return On(Object()).clip.value_or(Rect{}); }
    SortKey PickOrder() const override;

    std::optional<int> depth;
};

} // namespace palq::ui
