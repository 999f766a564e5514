#pragma once

#include <optional>

#include "engine/ui/Label.hpp"

namespace palq {

/// Slides a panel of spawn toggles out of the way, to the left or upwards, and back.
class SpawnUIController : public Component {
public:
    struct Limits {
        float min;
        float max;
    };

    bool Minimize = true;
    Ref<ui::Label> ToggleButtonText;
    /// The panel does not move along an axis that has none.
    std::optional<Limits> Horizontal;
    std::optional<Limits> Vertical;

    void Toggle() { SetToggle(!Minimize); }

    void SetToggle(bool minimize) {
        Vec3 position = Object().LocalPosition();
        if (Horizontal) {
            position.x = minimize ? Horizontal->min : Horizontal->max;
        }
        if (Vertical) {
            position.y = minimize ? Vertical->max : Vertical->min;
        }
        Object().SetLocalPosition(position);
        ToggleButtonText->Text = minimize ? "+" : "-";
        Minimize = minimize;
    }

private:
    void OnStart() override { SetToggle(Minimize); }
};

} // namespace palq
