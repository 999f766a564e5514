#pragma once

#include <array>
#include <string>

#include "wheel/WheelController.hpp"

namespace palq {

inline constexpr int kWheelSectors = 8;
/// What a wheel covers about its middle, in layout units, with its pointer and its stand.
inline constexpr Rect kWheelBounds{{-320, -406}, {320, 340}};
/// How many panel depths a wheel takes.
inline constexpr int kWheelDepths = 10;

struct FortuneWheelOptions {
    /// The lowest of its depths.
    int depth = 0;
    /// Clockwise from the top. A sector without gold is blank until its owner fills it.
    std::array<int, kWheelSectors> gold{};
    /// When it is given, the hub is the button "WheelSpin", which shows it, and a hand points there once the wheel is
    /// unblocked.
    std::string spinCaption;
    /// Makes all the rest of the screen the wheel's BackGroundButton, "WheelBackground", for its owner to connect.
    bool backgroundButton = false;
    /// Has each sector's HitEvent start the coin fountain, which is otherwise for its owner to start.
    bool coinsOnHit = false;
};

/// Builds a fortune wheel among widgets on `root`, which has no hooks running yet: the root of a template, or an object
/// of a scene that is being built. Place and scale the wheel through it.
wheel::WheelController& BuildFortuneWheel(SceneObject& root, const FortuneWheelOptions& options);

} // namespace palq
