#pragma once

#include "engine/motion/Keys.hpp"
#include "engine/scene/Component.hpp"

namespace palq::toolkit {

enum class GType { Horizontal, Vertical };
enum class GBlend { Override, Add, Multiply };

/// Colours the vertices of the widget on its object by a gradient across what that shows.
class UIGradient : public Component {
public:
    GType GradientType = GType::Horizontal;
    GBlend BlendMode = GBlend::Multiply;
    /// Shifts the gradient by that share of the widget.
    float Offset = 0;
    /// From 0 at the left or the bottom to 1.
    Keys<Color> EffectGradient{{0, Color::Black()}, {1, Color::White(), Ease::Linear}};

    Color BlendColor(Color a, Color b) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Color ModifyMesh(const Rect& shown, Vec2 position, Color color) const;
};

} // namespace palq::toolkit
