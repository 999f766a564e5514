#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/motion/Tween.hpp"

namespace palq {

/// A running tween: its timing and callbacks. What it changes is up to the derived class.
class TweenState {
public:
    TweenState(const TweenTarget& owner, float seconds);
    TweenState(const TweenState&) = delete;
    virtual ~TweenState() = default;

    bool IsStopped() const { return killed || !target.lifetime.IsAlive(); }
    /// It loops for ever and tells nobody of its steps: motion that only shows, as an animator's idle loop does.
    virtual bool IsIdleLoop() const { return passes == Tween::kForever && !onUpdate && !nested && !handsOutValues; }
    /// Its delay and all its passes.
    double Span() const { return delay + static_cast<double>(duration) * passes; }
    /// The seconds from its creation that it has played, those for which it was held left out.
    double Played() const { return created.Elapsed() - heldSeconds - (heldSince ? heldSince->Elapsed() : 0); }
    void Hold(bool holds);

    /// Goes on to that many seconds from its creation, and makes its callbacks.
    void Advance(double elapsed);
    /// Goes back to an earlier time without a callback, as a sequence that loops needs.
    void Rewind(double elapsed);
    virtual void Kill() { killed = true; }

    TweenTarget target;
    Moment created;
    float duration;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int passes = 1;
    Loop loop = Loop::Restart;
    Callback<> onUpdate;
    Callback<> onComplete;

    bool killed = false;
    bool completed = false;
    /// A sequence drives it.
    bool nested = false;
    /// Its values go to a function of its maker's, which may do more with them than show them.
    bool handsOutValues = false;
    /// Since when an idle loop has been held, if it is.
    std::optional<Moment> heldSince;

protected:
    /// Reads the start value; once, before the first Apply.
    virtual void Begin() {}
    /// `amount` is 0 at the start value and 1 at the end value.
    virtual void Apply(float /*amount*/) {}

private:
    void Seek(double time, bool toEnd);
    bool IsBackwards() const { return loop == Loop::Yoyo && pass % 2 == 1; }

    int pass = 0;
    bool begun = false;
    /// Of the earlier holds.
    double heldSeconds = 0;
    IdleStep idleStep;

    friend class Tweens;
};

/// Advances the tweens in their phase of the frame, in the order of their creation. Only the engine uses it.
class Tweens {
public:
    void RunFrame();

    /// An idle loop is advanced only when the engine's idle loop rate takes it to a new step of its clock.
    static bool IsBetweenIdleSteps(TweenState& tween);

    std::vector<std::shared_ptr<TweenState>> running;

private:
    /// The targets of the tweens that are not idle loops, as this frame has advanced them so far.
    std::vector<const Lifetime*> movers;
};

} // namespace palq
