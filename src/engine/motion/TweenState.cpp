#include "engine/motion/TweenState.hpp"

#include <algorithm>

#include "engine/Engine.hpp"
#include "engine/core/Log.hpp"

namespace palq {

TweenState::TweenState(const TweenTarget& owner, float seconds)
    : target(owner), created(*owner.clock), duration(std::max(seconds, 0.0f)) {}

void TweenState::Advance(double elapsed) {
    if (elapsed < delay - Moment::kTolerance) {
        return;
    }
    const bool ends = passes != Tween::kForever && elapsed >= Span() - Moment::kTolerance;
    try {
        if (!std::exchange(begun, true)) {
            Begin();
        }
        Seek(elapsed - delay, ends);
    } catch (const std::exception& error) {
        Log::Error("A tween: {}", error.what());
        killed = true;
    }

    if (onUpdate && !IsStopped()) {
        Guarded("A tween's update", onUpdate);
    }
    if (ends && !IsStopped()) {
        completed = true;
        Guarded("A tween's completion", onComplete);
    }
}

void TweenState::Hold(bool holds) {
    if (holds && !heldSince && IsIdleLoop()) {
        heldSince.emplace(*target.clock);
    } else if (!holds && heldSince) {
        heldSeconds += heldSince->Elapsed();
        heldSince.reset();
    }
}

void TweenState::Rewind(double elapsed) {
    completed = false;
    if (begun) {
        Seek(std::max(elapsed - delay, 0.0), false);
    }
}

void TweenState::Seek(double time, bool toEnd) {
    int wantedPass = passes - 1;
    float progress = 1;
    if (!toEnd) {
        const double position = duration > 0 ? time / duration : 0;
        wantedPass = passes == 1 || duration == 0 ? 0 : static_cast<int>((time + Moment::kTolerance) / duration);
        progress = static_cast<float>(position - wantedPass);
    }

    // Each pass is played to its end, so that a sequence misses none of its calls.
    for (; pass < wantedPass && !killed; ++pass) {
        Apply(IsBackwards() ? 0 : 1);
        if (loop == Loop::Restart && !killed) {
            Apply(0);
        }
    }
    pass = wantedPass;
    if (!killed) {
        Apply(Eased(ease, IsBackwards() ? 1 - progress : progress));
    }
}

// Its time is taken from its start, so a frame left out changes nothing but when it is seen. An idle loop that
// began in some frame takes its steps in the same frames as every other, the first too: one made between two steps
// waits for the next, as a lamp lit then does.
bool Tweens::IsBetweenIdleSteps(TweenState& tween) {
    const Clock& clock = *tween.target.clock;
    const int rate = Engine::Current().IdleLoopRate;
    const bool isNew = tween.idleStep.IsNew(clock, rate);
    const bool inStepMadeIn = rate > 0 && !tween.begun &&
                              IdleStep::Of(clock.now, rate) == IdleStep::Of(clock.now - tween.created.Elapsed(), rate);
    return (!isNew || inStepMadeIn) && tween.IsIdleLoop();
}

void Tweens::RunFrame() {
    bool anyOver = false;
    const auto isOver = [](const auto& tween) { return tween->nested || tween->completed || tween->IsStopped(); };
    // An idle loop goes on between its steps while an earlier tween moves its target, which would otherwise have the
    // last word in those frames.
    movers.clear();
    const auto isMoved = [this](const TweenTarget& target) {
        return std::ranges::any_of(movers, [&](const Lifetime* mover) { return *mover == target.lifetime; });
    };
    // A tween that a callback starts is appended, and takes its first step in the next frame.
    const std::size_t count = running.size();
    for (std::size_t index = 0; index < count;) {
        TweenState* tween = running[index++].get();
        // One that is held keeps the last word too, in the pose in which it stands.
        if (!isOver(tween) && tween->target.clock->running && tween->created.ElapsedFrames() > 0 &&
            ((!IsBetweenIdleSteps(*tween) && !tween->heldSince) || isMoved(tween->target))) {
            if (!tween->IsIdleLoop()) {
                movers.push_back(&tween->target.lifetime);
            }
            tween->Advance(tween->Played());
        }
        anyOver = anyOver || isOver(tween);
    }
    if (anyOver) {
        std::erase_if(running, isOver);
    }
}

} // namespace palq
