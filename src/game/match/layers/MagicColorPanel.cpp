/*
 * Shows the frames of List_Sprite in order, twice through at 0.06 seconds each, then rests on the
 * first.
 */
#include "game/match/layers/MagicColorPanel.hpp"

namespace palq {

void MagicColorPanel::CreateAnimation() {
    StartRoutine(Swirl());
}

Routine MagicColorPanel::Swirl() {
    constexpr int kPasses = 2;
    constexpr float kSecondsPerFrame = 0.06f;
    for (int pass = 0; pass < kPasses; ++pass) {
        // Counts from 1, as SetSprite does.
        for (int frame = 1; frame <= std::ssize(List_Sprite); ++frame) {
            SetSprite(frame);
            co_await Seconds(kSecondsPerFrame);
        }
    }
    SetSprite(1);
}

} // namespace palq
