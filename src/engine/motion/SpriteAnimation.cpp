/*
 * Derives the current frame from the time gathered in OnFrame, and hands out a sprite when that
 * frame changes.
 */
#include "engine/motion/SpriteAnimation.hpp"

#include "engine/render/SpriteRenderer.hpp"

namespace palq {

void SpriteAnimation::Play() {
    if (!Loop && FramesGone() >= Frames.size()) {
        ResetToBeginning();
    }
    SetEnabled(true);
}

void SpriteAnimation::ResetToBeginning() {
    time = 0;
    if (!Frames.empty()) {
        ShowFrame(0);
    }
}

void SpriteAnimation::SkipTo(int frame) {
    time = FramesPerSecond > 0 ? frame / static_cast<double>(FramesPerSecond) : 0;
    if (!Frames.empty()) {
        ShowFrame(FramesGone() % Frames.size());
    }
}

void SpriteAnimation::OnFrame() {
    const std::size_t before = FramesGone();
    // The count is still 0 on the first update, so a change of count alone would not show the
    // first sprite.
    const bool first = time == 0;
    time += Object().OwnClock().delta;
    const std::size_t gone = FramesGone();
    if (Frames.empty() || (!Loop && gone >= Frames.size())) {
        // The time stays past the end, which is how Play knows to begin again.
        Pause();
    } else if (first || gone != before) {
        ShowFrame(gone % Frames.size());
    }
}

void SpriteAnimation::ShowFrame(std::size_t index) {
    if (Show) {
        Show(Frames[index]);
    } else {
        Object().Get<SpriteRenderer>()->Sprite = Frames[index];
    }
}

std::size_t SpriteAnimation::FramesGone() const {
    // The tolerance makes a time rounded just below a frame's start, as SkipTo may compute, count
    // as that frame.
    return static_cast<std::size_t>((time + Moment::kTolerance) * std::max(FramesPerSecond, 0.0f));
}

} // namespace palq
