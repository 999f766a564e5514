#pragma once

#include "engine/core/Math.hpp"
#include "engine/scene/SceneObject.hpp"

namespace palq::slot {
struct MachineData;
class SlotController;
} // namespace palq::slot

namespace palq {

/// How a machine's window lies on the screen: five reels of three rows, in layout pixels from the screen's middle.
struct ReelWindow {
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    /// The pitch of the reels and of their rows.
    static constexpr float kCell = 132;
    static constexpr Vec2 kSize{kCell * kReels, kCell* kRows};
    static constexpr Vec2 kMiddle{0, -4};
};

/// How a machine draws its pay lines and greets its special symbols: with coloured lines and rings, or with chains of
/// bulbs, rings, and wilds that leap out of the window.
enum class MachineStyle { Lines, Bulbs };

/// The machine in the world: its controller with the machine's symbols, pays and switches, the reels on their
/// cylinders behind a mask that is the window, their pay lines and the wild feature, and the world's camera that
/// shows them at the size of the window. The controls and the win show's windows are the caller's to add.
slot::SlotController& AddSlotMachine(SceneObject& scene, const slot::MachineData& machine, MachineStyle style);

} // namespace palq
