/*
 * Hangs a Recoloring function on the widget while enabled, which finds how far a position lies
 * across the bounds, reads the gradient there and blends that with the given colour. It captures
 * this component, so OnDisable must take it off again.
 */
#include "toolkit/text/UIGradient.hpp"

#include "engine/ui/Label.hpp"

namespace palq::toolkit {

Color UIGradient::BlendColor(Color a, Color b) const {
    if (BlendMode == GBlend::Add) {
        return {Clamp01(a.r + b.r), Clamp01(a.g + b.g), Clamp01(a.b + b.b), Clamp01(a.a + b.a)};
    }
    return BlendMode == GBlend::Multiply ? a * b : b;
}

void UIGradient::OnEnable() {
    const Ref<ui::Widget> widget = Object().Get<ui::Widget>();
    const Ref<ui::Label> label = widget.As<ui::Label>();
    widget->Recoloring = [this, widget, label](Vec2 position, Color color) {
        return ModifyMesh(label ? label->TextBounds() : widget->LocalBounds(), position, color);
    };
}

void UIGradient::OnDisable() {
    if (const Ref<ui::Widget> widget = Object().Get<ui::Widget>()) {
        widget->Recoloring = nullptr;
    }
}

Color UIGradient::ModifyMesh(const Rect& shown, Vec2 position, Color color) const {
    const int axis = GradientType == GType::Horizontal ? 0 : 1;
    const float extent = shown.Size()[axis];
    // With bounds from 10 to 50, position 20 gives 0.25, and an Offset of 0.1 reads the gradient
    // at 0.15. Bounds without extent give 0, which avoids a division by zero.
    const float share = extent > 0 ? (position[axis] - shown.min[axis]) / extent : 0;
    return BlendColor(color, ValueAt(EffectGradient, share - Offset));
}

} // namespace palq::toolkit
