/*
 * Works out what nested panels do to an object by walking from the nearest one to the top of the
 * tree. Nothing is cached: depth, picking and clipping ask anew each time, so a changed panel
 * counts at once.
 */
#include "engine/ui/Panel.hpp"

#include "engine/input/PointerHandler.hpp"

namespace palq::ui {

void Panel::Influence::ForEachBand(const std::function<void(const Rect&, float)>& visit) const {
    constexpr int kSteps = 8;
    // Needs a clip: value() throws without one.
    const Rect& whole = clip.value();
    const auto strip = [&](float bottom, float top) { return Rect{{whole.min.x, bottom}, {whole.max.x, top}}; };
    if (whole.IsEmpty()) {
        return;
    }
    // No more than half the height, so that the two soft edges meet in the middle at most and
    // never overlap.
    const float edge = std::min(softness, whole.Size().y / 2);
    visit(strip(whole.min.y + edge, whole.max.y - edge), 1);
    for (int step = 0; edge > 0 && step < kSteps; ++step) {
        const float outer = edge * static_cast<float>(step) / kSteps;
        const float inner = edge * static_cast<float>(step + 1) / kSteps;
        // The alpha halfway through the step: with an edge of 40 the steps are 5 high and go from
        // 0.0625 at the rim to 0.9375 next to the middle.
        const float alpha = (outer + inner) / (2 * edge);
        visit(strip(whole.min.y + outer, whole.min.y + inner), alpha);
        visit(strip(whole.max.y - inner, whole.max.y - outer), alpha);
    }
}

Panel::Influence Panel::On(const SceneObject& object) {
    Influence influence;
    bool hasDepth = false;
    for (Ref<Panel> panel = object.GetInParents<Panel>(); panel;) {
        const SceneObject& holder = panel->Object();
        influence.tint = influence.tint * panel->Color;
        // The nearest panel with a depth decides both layer and depth; those further up no longer
        // count.
        if (panel->depth && !std::exchange(hasDepth, true)) {
            influence.layer = panel->SortingLayer;
            influence.depth = *panel->depth;
        }
        if (panel->ClipRegion && influence.clip) {
            // Outer clips can only narrow the region. The softness stays that of the innermost
            // clip.
            influence.clip = influence.clip->Intersection(ToWorld(holder, panel->CurrentClip()));
        } else if (panel->ClipRegion) {
            influence.clip = ToWorld(holder, panel->CurrentClip());
            influence.softness = panel->ClipSoftness * holder.WorldScale().y;
        }
        // The search includes the object it starts from, so it must go on from the parent or it
        // would find the same panel for ever.
        const Ref<SceneObject> above = holder.Parent();
        panel = above ? above->GetInParents<Panel>() : nullptr;
    }
    return influence;
}

Rect Panel::CurrentClip() const {
    return {ClipRegion.value().min + ClipOffset, ClipRegion.value().max + ClipOffset};
}

bool Panel::StopsPointer() const {
    return ClipRegion && PointerHandler::IsOn(Object()) && On(Object()).tint.a > 0;
}

SortKey Panel::PickOrder() const {
    const Influence influence = On(Object());
    return {.layer = influence.layer, .order = influence.depth};
}

} // namespace palq::ui
