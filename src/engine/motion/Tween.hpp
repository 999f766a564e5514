#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/Ease.hpp"
#include "engine/motion/Tinted.hpp"
#include "engine/scene/Component.hpp"

namespace palq {

class Sequence;
class SequenceState;
class TweenState;

/// What a tween belongs to: it ends with it, is killed through it and runs on its clock. A scene object and each of
/// its components are different targets.
struct TweenTarget {
    template <std::derived_from<Referable> T>
    TweenTarget(const T& target) : lifetime(target) {
        if constexpr (std::same_as<T, SceneObject>) {
            object = &target;
        } else if constexpr (std::derived_from<T, Component>) {
            object = &target.Object();
        }
        if (object) {
            clock = &object->OwnClock();
        }
    }
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(*target) {}

    Lifetime lifetime;
    /// The object, or the component's object; null for another target. Only while the target lives.
    const SceneObject* object = nullptr;
    const Clock* clock = &Time::GameClock();
};

enum class Loop {
    /// Each pass begins at the start again.
    Restart,
    /// Every second pass runs backwards.
    Yoyo
};

struct Shake {
    /// The widest swing along, or about, each axis.
    Vec3 strength{1};
    /// Swings a second.
    int vibrations = 10;
    /// How many degrees a swing may stray from straight back.
    float randomness = 90;
    bool fadeOut = true;
};

/// Changes something over time, and is a handle to that change which is cheap to copy and safe after its end.
///
///     Tween::Move(Object(), shelf, 0.35f).Ease(Ease::OutBack).OnComplete({this, &Chest::Open});
///
/// A tween takes its first step in the next frame and reads its start value then, or when its delay is over; an idle
/// loop (see Engine::IdleLoopRate) does so at the next of its steps. It eases out-quad unless told otherwise, runs on
/// inactive objects, and ends silently when its target is gone.
class Tween {
public:
    static constexpr int kForever = -1;

    /// A handle to nothing.
    Tween() = default;

    static Tween Move(Ref<SceneObject> object, Vec3 to, float seconds);
    static Tween MoveX(Ref<SceneObject> object, float to, float seconds);
    static Tween MoveY(Ref<SceneObject> object, float to, float seconds);
    /// Adds its offset bit by bit to wherever the object is, so several at once add up.
    static Tween MoveBy(Ref<SceneObject> object, Vec3 offset, float seconds);
    static Tween LocalMove(Ref<SceneObject> object, Vec3 to, float seconds);
    static Tween LocalMoveX(Ref<SceneObject> object, float to, float seconds);
    static Tween LocalMoveY(Ref<SceneObject> object, float to, float seconds);

    static Tween Scale(Ref<SceneObject> object, Vec3 to, float seconds);
    static Tween Scale(Ref<SceneObject> object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }
    static Tween ScaleX(Ref<SceneObject> object, float to, float seconds);
    static Tween ScaleY(Ref<SceneObject> object, float to, float seconds);

    /// These two turn the shortest way.
    static Tween Rotate(Ref<SceneObject> object, Vec3 toDegrees, float seconds);
    static Tween LocalRotate(Ref<SceneObject> object, Vec3 toDegrees, float seconds);
    /// Turns by the whole of the angles, even a full turn and more.
    static Tween LocalRotateBy(Ref<SceneObject> object, Vec3 degrees, float seconds);

    /// These end where they began, even when they overlap or are killed.
    static Tween ShakePosition(Ref<SceneObject> object, float seconds, const Shake& shake);
    static Tween ShakeRotation(Ref<SceneObject> object, float seconds, const Shake& shake);

    /// The target of these is the component, not its object.
    static Tween Tint(Tinted target, Color to, float seconds);
    static Tween Fade(Tinted target, float toAlpha, float seconds);

    /// From whatever `get` answers when it starts. Neither function is called once the target is gone. `set` is called
    /// in every frame, even of a loop without end while the player is away.
    static Tween Value(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float to,
                       float seconds);
    static Tween Value(TweenTarget target, float from, float to, float seconds, std::function<void(float)> set);

    Tween Ease(palq::Ease ease) const;
    Tween Delay(float seconds) const;
    /// `passes` counts the first too: there and back is two.
    Tween Loops(int passes, Loop loop = Loop::Restart) const;
    /// After each step.
    Tween OnUpdate(Callback<> call) const;
    /// After the last step; not when it is killed or its target goes.
    Tween OnComplete(Callback<> call) const;

    bool IsRunning() const;
    /// The object that it changes, or whose component it changes; null once it has ended, and for another target.
    const SceneObject* Object() const;
    /// While set, an idle loop stands where it is, and goes on from there once let go. Other tweens are not held.
    void HoldIdleLoop(bool holds) const;
    /// Stops it where it is. Safe from inside its own callbacks.
    void Kill() const;
    /// Kills the tweens and sequences of a target. A tween inside a sequence ends only with that sequence.
    static void KillAll(const TweenTarget& target);
    /// The idle loops that are running: endless tweens that only show (see Engine::IdleLoopRate).
    static std::vector<Tween> IdleLoops();

private:
    friend class Sequence;

    /// Sets it running.
    explicit Tween(std::shared_ptr<TweenState> made);

    std::weak_ptr<TweenState> state;
};

/// Tweens and calls on one timeline. It is itself a tween, and a handle; it is linear unless given an ease. Of two
/// members that run at once, the one that began later has the last word.
///
///     Sequence(*this).Append(Tween::Scale(label, 1.3f, 0.07f)).Append(Tween::Scale(label, 1, 0.07f)).OnComplete(...);
class Sequence : public Tween {
public:
    /// A handle to nothing.
    Sequence() = default;
    /// Starts an empty one, which ends with `owner`.
    explicit Sequence(const TweenTarget& owner);

    /// At the end so far. A tween is added in the frame in which it was made, and cannot loop forever.
    Sequence Append(const Tween& tween) const;
    /// Beginning together with what was appended last.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atSeconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Callback<> call) const;
    Sequence InsertCallback(float atSeconds, Callback<> call) const;

    /// The length of one pass so far; 0 once it has ended.
    float Duration() const;

private:
    std::shared_ptr<SequenceState> Timeline() const;
};

} // namespace palq
