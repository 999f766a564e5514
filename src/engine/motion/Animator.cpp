/*
 * Plays the current state's clip and switches states by rules. Animators calls Advance on the live
 * animators once a frame; that adds the time passed, poses the clip and raises its events, takes
 * at most one transition, and poses a state that was just entered. Every change of state goes
 * through Enter, which puts back what the old clip had changed and starts the clock of the new
 * one. Events may change the state or disable the animator, so the steps after them compare the
 * count of entries and check that it is still live.
 */
#include "engine/motion/Animator.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.hpp"
#include "engine/core/Log.hpp"

namespace palq {

Animator& Animator::AddState(std::string name, Clip clip) {
    states.push_back({std::move(name), std::move(clip)});
    if (states.size() == 1) {
        Enter(0);
    }
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    // Both names are looked up before the transition is moved into the link, and an unknown one
    // throws before anything is added.
    const auto from = transition.from.empty() ? std::nullopt : std::optional(IndexOf(transition.from));
    const std::size_t to = IndexOf(transition.to);
    links.push_back({std::move(transition), from, to});
    return *this;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    if (value) {
        trueParameters.emplace(parameter);
    } else if (const auto found = trueParameters.find(parameter); found != trueParameters.end()) {
        trueParameters.erase(found);
    }
}

void Animator::Play(std::string_view stateName) {
    Enter(IndexOf(stateName));
}

Animator::StateInfo Animator::CurrentState() const {
    if (states.empty()) {
        return {};
    }
    const auto& [name, clip] = states[current];
    const float length = clip.Length();
    // A clip of 2 seconds at speed 2 reports a length of 1. In its second pass, with 0.5 seconds
    // played, its normalized time is 1 + 0.5 / 2 = 1.25.
    return {.name = name,
            .length = Speed > 0 ? length / Speed : length,
            .normalizedTime = length > 0 ? static_cast<float>(pass + time / length) : 1,
            .loop = clip.IsLooping()};
}

void Animator::Rebind() {
    trueParameters.clear();
    Enter(0);
}

void Animator::OnEnable() {
    // Starts the measure anew, so that the time spent disabled is not played.
    lastStep = Moment(Object().OwnClock());
    PerRun<Animators>().live.push_back(this);
}

void Animator::OnDisable() {
    // Replaced, not erased, because this can happen during RunFrame's walk, whose indices must
    // stay put.
    std::ranges::replace(PerRun<Animators>().live, this, nullptr);
    if (!Object().IsActiveInScene()) {
        Rebind();
    }
}

std::size_t Animator::IndexOf(std::string_view stateName) const {
    const auto found = std::ranges::find(states, stateName, &State::name);
    if (found == states.end()) {
        throw std::out_of_range(fmt::format("{} has no state \"{}\"", Describe(), stateName));
    }
    return static_cast<std::size_t>(found - states.begin());
}

void Animator::Enter(std::size_t index) {
    for (const Restorer& restorer : std::exchange(restorers, {})) {
        if (restorer.target.IsAlive()) {
            restorer.restore();
        }
    }
    current = index;
    // Counted even when the same state is entered again, so that a restart from within an event is
    // noticed too.
    ++entries;
    lastStep = Moment(Object().OwnClock());
    time = 0;
    pass = 0;
    nextEvent = 0;
    posed = false;
    finished = false;
}

void Animator::Advance() {
    if (states.empty() || !Object().OwnClock().running) {
        return;
    }
    // Only once the loop has been played through: a transition at its end, and whoever waits for a whole pass, would
    // otherwise wait for as long as it is held.
    const Clip& clip = states[current].clip;
    const bool idle = clip.IsLooping() && clip.events.empty();
    const bool held = HoldsIdleLoop && pass > 0 && idle;
    // A negative speed counts as 0. The moment below is renewed even while the loop is held, so
    // that letting it go causes no jump.
    time += held ? 0 : lastStep.Elapsed() * std::max(Speed, 0.0f);
    lastStep = Moment(Object().OwnClock());
    // At the idle loop rate, every animator takes the same frames to pose in, whenever it began.
    const bool betweenSteps = !idleStep.IsNew(Object().OwnClock(), Engine::Current().IdleLoopRate) && idle;
    if (!finished && !held && !betweenSteps) {
        PlayOn();
    }
    if (IsLive()) {
        TakeTransition();
    }
    // A state that has just been entered is seen in this frame already.
    if (IsLive() && !posed) {
        Pose();
    }
}

void Animator::PlayOn() {
    const Clip& clip = states[current].clip;
    const auto hasRunOut = [&] { return time >= clip.length - Moment::kTolerance; };
    // Each pass raises the rest of its events before it is taken off. With a length of 2, a time
    // of 5 ends two passes and leaves 1.
    while (clip.IsLooping() && hasRunOut()) {
        if (!RaiseEvents()) {
            return;
        }
        time -= clip.length;
        ++pass;
        nextEvent = 0;
    }
    if (hasRunOut()) {
        time = clip.length;
    }
    // Posing calls setters given to the clip, which may enter another state; that one must not be
    // marked as finished here. Events come after the pose, so they see it.
    const unsigned entry = entries;
    Pose();
    if (entry == entries && RaiseEvents()) {
        finished = hasRunOut();
    }
}

void Animator::Pose() {
    const std::vector<Clip::Track>& tracks = states[current].clip.tracks;
    // On the first pose, all tracks remember their values before any is written, so that two
    // tracks on one property both put back the value from before the clip.
    if (!std::exchange(posed, true)) {
        for (const Clip::Track& track : tracks) {
            if (track.remember && track.target.IsAlive()) {
                restorers.push_back({track.target, track.remember()});
            }
        }
    }
    for (const Clip::Track& track : tracks) {
        if (!track.target.HasEnded()) {
            track.pose(static_cast<float>(time));
        }
    }
}

/// False when one of them has changed the state or stopped the animator.
bool Animator::RaiseEvents() {
    const auto& events = states[current].clip.events;
    const unsigned entry = entries;
    while (nextEvent < events.size() && time >= events[nextEvent].time - Moment::kTolerance) {
        // The index moves on before the call, so that an event which enters a state leaves its
        // reset to 0 untouched.
        Guarded("A clip's event", events[nextEvent++].call);
        if (entry != entries || !IsLive()) {
            return false;
        }
    }
    return true;
}

void Animator::TakeTransition() {
    const auto link = std::ranges::find_if(links, [this](const Link& each) { return CanTake(each); });
    if (link != links.end()) {
        Enter(link->to);
    }
}

bool Animator::CanTake(const Link& link) const {
    const Transition& rule = link.rule;
    // Without `from`, a rule never leads from its target to itself, as it would otherwise restart
    // that state in each frame. `finished` serves clips that play once, `pass` those that loop.
    return (link.from ? *link.from == current : link.to != current) && (!rule.atEnd || finished || pass > 0) &&
           (rule.when.empty() || GetBool(rule.when)) && (rule.unless.empty() || !GetBool(rule.unless));
}

// One that is enabled during the walk is appended and reached, so that it has its pose before it is drawn.
void Animators::RunFrame() {
    // Walks by index and reads the size anew, since enabling an animator appends to the list and
    // may move its storage.
    for (std::size_t index = 0; index < live.size();) {
        if (Animator* animator = live[index++]) {
            Guarded("A clip", [animator] { animator->Advance(); });
        }
    }
    std::erase(live, nullptr);
}

} // namespace palq
