#pragma once

#include "engine/scene/Component.hpp"

namespace palq::ui {

/// While enabled, draws the scroll view on its object towards a position; disables itself on arriving.
class Spring : public Component {
public:
    Spring() { SetEnabled(false); }

    /// A local position of the scroll view's object. The spring goes no further towards it than the content reaches.
    Vec3 Target{};
    /// About how many times the distance it would cover in a second at its present speed.
    float Strength = 10;

    void Begin(Vec3 target, float strength);
    void Stop() { SetEnabled(false); }

private:
    void OnFrame() override;
};

} // namespace palq::ui
