/*
 * Plays member tweens along one timeline that is itself run as a tween. Each step turns the eased
 * amount into a time, and members are advanced, or rewound when time has gone back, to that time
 * less their own beginning. Inserting a tween marks it nested, so the runner drops it from its
 * list and the sequence drives it instead. The building calls reach the timeline through
 * Timeline(), which is null once the sequence has ended, and then they add nothing.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/motion/TweenState.hpp"

namespace palq {

class SequenceState final : public TweenState {
public:
    explicit SequenceState(const TweenTarget& owner) : TweenState(owner, 0) { ease = Ease::Linear; }

    void Insert(float at, std::shared_ptr<TweenState> tween) {
        if (!tween) {
            return;
        }
        // Endless is stored as -1 passes, from which Span() would work out a negative length.
        if (tween->passes == Tween::kForever) {
            throw std::logic_error("A tween in a sequence cannot loop forever");
        }
        tween->nested = true;
        duration = std::max(duration, at + static_cast<float>(tween->Span()));
        // Among members with the same beginning the new one goes last, so it is applied last and
        // its value stays.
        members.insert(std::ranges::upper_bound(members, at, {}, &Member::at), {at, std::move(tween)});
    }

    /// Its members may make calls, which are not to wait for a step of the idle loop rate.
    bool IsIdleLoop() const override { return false; }

    float lastAppendedAt = 0;

private:
    struct Member {
        float at;
        std::shared_ptr<TweenState> tween;
    };

    void Apply(float amount) override {
        const double before = std::exchange(time, static_cast<double>(amount) * duration);
        time < before ? RewindMembers() : AdvanceMembers();
    }

    // By index, as a member's callback may add another.
    void AdvanceMembers() {
        for (std::size_t index = 0; index < members.size() && !IsStopped(); ++index) {
            if (TweenState& tween = *members[index].tween; !tween.completed && !tween.IsStopped()) {
                tween.Advance(time - members[index].at);
            }
        }
    }

    // The earliest member goes last, so that its start value is the one that stays.
    void RewindMembers() {
        for (std::size_t index = members.size(); index-- > 0;) {
            TweenState& tween = *members[index].tween;
            // A member that was over before the new time stays completed. One at 1 that lasts 0.5
            // is rewound for a time of 1.2, but not for 2.
            if (const double elapsed = time - members[index].at; elapsed <= tween.Span() && !tween.IsStopped()) {
                tween.Rewind(elapsed);
            }
        }
    }

    /// In the order of their beginnings.
    std::vector<Member> members;
    double time = 0;
};

Sequence::Sequence(const TweenTarget& owner) : Tween(std::make_shared<SequenceState>(owner)) {}

Sequence Sequence::Append(const Tween& tween) const {
    if (const auto timeline = Timeline()) {
        timeline->lastAppendedAt = timeline->duration;
    }
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const {
    const auto timeline = Timeline();
    return Insert(timeline ? timeline->lastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float atSeconds, const Tween& tween) const {
    if (const auto timeline = Timeline()) {
        timeline->Insert(atSeconds, tween.state.lock());
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (const auto timeline = Timeline()) {
        // A Join after this begins with the interval, not after it: with 1 second so far and an
        // interval of 0.5, Join starts at 1 and Append at 1.5.
        timeline->lastAppendedAt = timeline->duration;
        timeline->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Callback<> call) const {
    return InsertCallback(Duration(), std::move(call));
}

Sequence Sequence::InsertCallback(float atSeconds, Callback<> call) const {
    if (const auto timeline = Timeline()) {
        // A tween of no length that changes nothing: its completion makes the call, and makes it
        // again after a rewind has cleared `completed`.
        auto instant = std::make_shared<TweenState>(timeline->target, 0.0f);
        instant->onComplete = std::move(call);
        timeline->Insert(atSeconds, std::move(instant));
    }
    return *this;
}

float Sequence::Duration() const {
    const auto timeline = Timeline();
    return timeline ? timeline->duration : 0;
}

std::shared_ptr<SequenceState> Sequence::Timeline() const {
    return IsRunning() ? std::static_pointer_cast<SequenceState>(state.lock()) : nullptr;
}

} // namespace palq
