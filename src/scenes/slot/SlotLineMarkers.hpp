#pragma once

#include "scenes/slot/SlotStage.hpp"

namespace palq::slot {
class SlotController;
}

namespace palq {

/// A numbered tab beside the window for each pay line, in the line's colour while it is selected: the first half on the
/// left, the others on the right. Touching one selects the lines up to it.
void AddLineMarkers(SceneObject& root, slot::SlotController& controller);

/// The pay lines' colours, in turn, and the markers' sprites of the same colours.
inline constexpr std::array kLineColors{Color::Hex(0xff2e4d), Color::Hex(0x29aeff), Color::Hex(0x62d42c),
                                        Color::Hex(0xffcb2b), Color::Hex(0xb957fa), Color::Hex(0xff8d16),
                                        Color::Hex(0xff76b0)};
inline constexpr std::array kLineMarkers{
    "slot-line-marker-red",    "slot-line-marker-blue",   "slot-line-marker-green", "slot-line-marker-yellow",
    "slot-line-marker-purple", "slot-line-marker-orange", "slot-line-marker-pink"};

} // namespace palq
