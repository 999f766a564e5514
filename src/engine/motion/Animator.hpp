#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Clip.hpp"

namespace palq {

/// Plays one of its states' clips at a time, and moves between the states as its bool parameters change.
///
///     animator.AddState("Open", opening).AddState("Idle").AddState("Close", closing);
///     animator.AddTransition({.from = "Open", .to = "Idle", .atEnd = true});
///     animator.AddTransition({.to = "Close", .when = "Close"});
///
/// It begins in its first state. A clip that has ended holds its last pose; leaving a state puts back what its clip
/// had changed. Disabling the animator freezes it, and deactivating its object rebinds it.
class Animator : public Component {
public:
    struct Transition {
        /// Empty for any state but `to`.
        std::string from;
        std::string to;
        /// A parameter that must be true, if any.
        std::string when;
        /// A parameter that must be false, if any.
        std::string unless;
        /// Waits until the clip has been played through once.
        bool atEnd = false;
    };

    /// The state that is playing, and how far it has got.
    struct StateInfo {
        std::string name;
        /// In seconds at the present speed.
        float length = 0;
        /// In passes of the clip.
        float normalizedTime = 0;
        bool loop = false;
    };

    /// Multiplies time; 0 holds the pose.
    float Speed = 1;
    /// While set, a looping clip that raises no events holds its pose once it has been played through: idle motion
    /// that nobody can see well need not be drawn anew in every frame. A clip that plays once plays on, and
    /// transitions are taken as ever.
    bool HoldsIdleLoop = false;

    Animator& AddState(std::string name, Clip clip = {});
    /// Its states must have been added. Of those that could be taken, the first is, and one in a frame at most.
    Animator& AddTransition(Transition transition);

    /// Parameters need no declaring, and are false at first.
    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const { return trueParameters.contains(parameter); }

    /// Enters a state from its beginning, even the current one. Throws when there is no such state.
    void Play(std::string_view stateName);
    StateInfo CurrentState() const;
    /// Back to the first state, with every parameter false.
    void Rebind();

private:
    friend class Animators;

    struct State {
        std::string name;
        Clip clip;
    };

    struct Link {
        Transition rule;
        std::optional<std::size_t> from;
        std::size_t to;
    };

    struct Restorer {
        Lifetime target;
        std::function<void()> restore;
    };

    void OnEnable() override;
    void OnDisable() override;

    std::size_t IndexOf(std::string_view stateName) const;
    void Enter(std::size_t index);
    void Advance();
    void TakeTransition();
    void Pose();
    void PlayOn();
    bool RaiseEvents();
    bool CanTake(const Link& link) const;

    /// A deque, so that an event may add a state while its own is playing.
    std::deque<State> states;
    std::vector<Link> links;
    std::set<std::string, std::less<>> trueParameters;

    std::size_t current = 0;
    /// Counts the entries, so that a walk notices that an event has changed the state.
    unsigned entries = 0;
    Moment lastStep;
    /// Within the present pass of the clip.
    double time = 0;
    int pass = 0;
    std::size_t nextEvent = 0;
    bool posed = false;
    /// The clip does not loop, and has shown its last pose and raised its last event.
    bool finished = false;
    /// Of the idle loop rate's steps, the one in which it was last posed.
    IdleStep idleStep;
    std::vector<Restorer> restorers;
};

/// Advances the live animators in the frame's clip phase, in the order in which they were enabled.
class Animators {
public:
    void RunFrame();

private:
    friend class Animator;

    /// One that is disabled leaves a null behind until the walk is over.
    std::vector<Animator*> live;
};

} // namespace palq
