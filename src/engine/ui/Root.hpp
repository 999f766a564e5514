#pragma once

#include "engine/render/Screen.hpp"
#include "engine/scene/Component.hpp"

namespace palq::ui {

/// Flexible keeps one unit to a layout pixel; the other two scale the manual size to the screen.
enum class Scaling { Flexible, Constrained, ConstrainedOnMobiles };
enum class Fit { Width, Height };

/// The top of a tree of widgets: it scales them to the screen, whose middle it stands at.
class Root final : public Component {
public:
    explicit Root(Vec2 size = Screen::Size(), Scaling style = Scaling::Constrained)
        : manualSize(size), scaling(style) {}

    Scaling ScalingStyle() const { return scaling; }
    Fit FitMode() const { return fit; }
    void SetFitMode(Fit newFit);
    int ManualHeight() const { return RoundToInt(manualSize.y); }
    void SetManualHeight(int height);

    /// The screen, in the units of the widgets.
    Vec2 ActiveSize() const { return Screen::Size() / Scale(); }
    int ActiveHeight() const { return RoundToInt(ActiveSize().y); }

private:
    void OnEnable() override { Apply(); }

    float Scale() const;
    void Apply();

    Vec2 manualSize;
    Scaling scaling;
    Fit fit = Fit::Height;
};

} // namespace palq::ui
