/*
 * Works out where widgets lie and how they are drawn, sorted and hit. Sorting, drawing, visibility
 * and picking each ask Panel::On afresh for the tint, layer, depth or clip that applies to the
 * object, so nothing about panels is stored here. Emit prepares the pen before it calls Draw.
 */
#include "engine/ui/Widget.hpp"

#include "engine/input/PointerHandler.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Panel.hpp"

namespace palq::ui {
namespace {

// A shared edge is enough, so a rectangle without width or height still meets the band it lies in.
bool Meet(const Rect& one, const Rect& other) {
    const Vec2 shared = one.Intersection(other).Size();
    return shared.x >= 0 && shared.y >= 0;
}

} // namespace

Vec2 Widget::ScreenToLocal(Vec2 screenPoint) const {
    return ProjectInto(Object(), Camera::Of(Object())->ScreenToWorld(screenPoint)).value_or(Vec2{});
}

bool Widget::IsVisible() const {
    const Ref<Camera> camera = Camera::Of(Object());
    if (!IsLive() || !camera || !camera->IsLive()) {
        return false;
    }
    const Panel::Influence panels = Panel::On(Object());
    const Rect sight = camera->VisibleArea();
    const Rect shown = ToWorld(Object(), DrawnBounds()).Intersection(sight).Intersection(panels.clip.value_or(sight));
    return Color.a * panels.tint.a > 0 && !shown.IsEmpty();
}

SortKey Widget::Sorting() const {
    const Panel::Influence panels = Panel::On(Object());
    return {.layer = panels.layer + SortingLayer, .order = panels.depth + SortingOrder, .rank = Depth};
}

void Widget::Emit(DrawList& list) {
    const Panel::Influence panels = Panel::On(Object());
    DrawList::Pen& pen = list.CurrentPen();
    pen.tint = pen.tint * panels.tint;
    // The pen only points to the function, which must stay in place while the pen uses it.
    pen.recoloring = Recoloring ? &Recoloring : nullptr;
    if (pen.tint.a <= 0) {
        return;
    }
    if (!panels.clip) {
        Draw(list);
        return;
    }

    // Each band starts from this copy. Otherwise the alphas would multiply: of two bands at 0.5,
    // the second would be drawn at 0.25.
    const DrawList::Pen unclipped = pen;
    const Rect drawn = ToWorld(Object(), DrawnBounds());
    panels.ForEachBand([&](const Rect& band, float alpha) {
        if (Meet(drawn, band)) {
            pen = unclipped;
            pen.tint.a *= alpha;
            list.ClipTo(band);
            Draw(list);
        }
    });
}

bool Widget::Overlaps(Vec2 worldPoint) const {
    const std::optional<Vec2> local = ProjectInto(Object(), worldPoint);
    return local && LocalBounds().Contains(*local) && PickArea().Contains(worldPoint);
}

bool Widget::StopsPointer() const {
    return (Solid || PointerHandler::IsOn(Object())) && Panel::On(Object()).tint.a > 0;
}

Rect Widget::PickArea() const {
    const Rect bounds = WorldBounds();
    return bounds.Intersection(Panel::On(Object()).clip.value_or(bounds));
}

Rect ToAncestor(const SceneObject& object, Rect area, const SceneObject& ancestor) {
    // The ancestor must be the object itself or lie above it, since nothing else ends the walk.
    for (const SceneObject* step = &object; step != &ancestor; step = &*step->Parent()) {
        const Vec2 one = Vec2(step->LocalPosition()) + area.min * Vec2(step->LocalScale());
        const Vec2 other = Vec2(step->LocalPosition()) + area.max * Vec2(step->LocalScale());
        // A negative scale swaps the corners: at position 5 and scale -1, the span 0 to 10 becomes
        // 5 to -5 and is stored as -5 to 5.
        area = {glm::min(one, other), glm::max(one, other)};
    }
    return area;
}

} // namespace palq::ui
