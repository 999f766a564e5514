/*
 * Two per-frame effects for the slot machine: bulbs that alternate between lit and dark, and a
 * sound for each reel that stops.
 */
#include "scenes/slot/CabinetLights.hpp"

#include "slot/machine/reels/SlotGroupBehavior.hpp"
#include "toolkit/sound/SoundMaster.hpp"

namespace palq {

void BulbChase::OnFrame() {
    const std::int64_t step = IdleStep::Of(Object().OwnClock().now, swapsPerSecond);
    if (step == shownStep) {
        return;
    }
    shownStep = step;
    for (std::size_t index = 0; index < bulbs.size(); ++index) {
        // Step 0 lights bulbs 0, 2 and 4, step 1 lights 1, 3 and 5.
        const bool lit = (static_cast<std::int64_t>(index) + step) % 2 == 0;
        bulbs[index]->Sprite = Sprite(lit ? "slot-bulb-lit" : "slot-bulb");
    }
}

void ReelStopSound::OnFrame() {
    // Added entries begin as not turning, so a reel first seen at rest makes no sound.
    turning.resize(reels.size(), false);
    for (std::size_t index = 0; index < reels.size(); ++index) {
        const bool now = reels[index]->IsTurning();
        if (turning[index] && !now && toolkit::SoundMaster::Instance) {
            toolkit::SoundMaster::Instance->PlayClip(0, clip);
        }
        turning[index] = now;
    }
}

} // namespace palq
