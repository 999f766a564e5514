/*
 * Builds tweens that move, turn, scale or colour a target, or pass numbers to a callback. Each
 * factory wraps a reader and a step in a Change, whose Begin fetches the start value and whose
 * Apply writes the value for a given amount. The Tween constructor hands that state to the running
 * list of Tweens, and the handle itself keeps only a reference that has to be locked. Once the
 * state is gone, setters and Kill therefore do nothing, and the queries answer false or null.
 */
#include "engine/motion/Tween.hpp"

#include "engine/motion/TweenState.hpp"

namespace palq {
namespace {

template <class T>
T Between(const T& from, const T& to, float amount) {
    // The end value is returned as it is, so that rounding in the interpolation cannot leave the
    // target slightly off.
    return amount == 1 ? to : Lerp(from, to, amount);
}

Quat Between(const Quat& from, const Quat& to, float amount) {
    // The interpolation takes the shorter way round: from 0 to 270 degrees about one axis it turns
    // 90 backwards.
    return amount == 1 ? to : glm::slerp(from, to, amount);
}

/// Calls `step` with the start value that `read` gave, and how far it has got.
template <class Read, class Step>
class Change final : public TweenState {
public:
    Change(const TweenTarget& owner, float seconds, Read reader, Step stepper)
        : TweenState(owner, seconds), read(std::move(reader)), step(std::move(stepper)) {}

private:
    // Read here and not in the constructor, so the change sets out from the value that the target
    // has when the tween begins.
    void Begin() override { start = read(); }
    // `start` is passed as a modifiable value, and a step may use it as its own memory between
    // calls, as MoveBy does.
    void Apply(float amount) override { step(start, amount); }

    Read read;
    Step step;
    std::invoke_result_t<Read&> start{};
};

template <class Read, class Step>
std::shared_ptr<TweenState> MakeChange(const TweenTarget& target, float seconds, Read read, Step step) {
    return std::make_shared<Change<Read, Step>>(target, seconds, std::move(read), std::move(step));
}

template <class T, class Get, class Set>
std::shared_ptr<TweenState> ChangeTo(const TweenTarget& target, T to, float seconds, Get get, Set set) {
    return MakeChange(target, seconds, std::move(get),
                      [to, write = std::move(set)](const T& from, float amount) { write(Between(from, to, amount)); });
}

/// One of an object's properties, by its two accessors.
template <class T, T (SceneObject::*Get)() const, void (SceneObject::*Set)(T)>
struct Property {
    static std::shared_ptr<TweenState> To(SceneObject& object, T to, float seconds) {
        // Both closures hold a bare reference and are valid only while the object lives; the
        // object is also passed on as the tween's target.
        return ChangeTo(
            object, to, seconds, [&object] { return (object.*Get)(); }, [&object](T value) { (object.*Set)(value); });
    }

    static std::shared_ptr<TweenState> AxisTo(SceneObject& object, int axis, float to, float seconds) {
        return ChangeTo(
            object, to, seconds, [&object, axis] { return (object.*Get)()[axis]; },
            [&object, axis](float value) {
                // The whole vector is read anew at each step, so the other axes keep what has been
                // set meanwhile. MoveX and MoveY can thus run on one object together.
                T whole = (object.*Get)();
                whole[axis] = value;
                (object.*Set)(whole);
            });
    }
};

using Position = Property<Vec3, &SceneObject::Position, &SceneObject::SetPosition>;
using LocalPosition = Property<Vec3, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition>;
using LocalScale = Property<Vec3, &SceneObject::LocalScale, &SceneObject::SetLocalScale>;
using Rotation = Property<Quat, &SceneObject::Rotation, &SceneObject::SetRotation>;
using LocalRotation = Property<Quat, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation>;

constexpr int kX = 0;
constexpr int kY = 1;

template <class T>
std::shared_ptr<TweenState> FieldTo(const TweenTarget& owner, T* field, T to, float seconds) {
    // The bare pointer must stay valid as long as `owner` lives, so the field has to belong to
    // that owner.
    return ChangeTo(owner, to, seconds, [field] { return *field; }, [field](T value) { *field = value; });
}

} // namespace

Tween::Tween(std::shared_ptr<TweenState> made) : state(made) {
    // This list shares ownership of the state, so a tween goes on when the caller discards the
    // handle.
    PerRun<Tweens>().running.push_back(std::move(made));
}

Tween Tween::Move(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Tween(Position::To(*object, to, seconds));
}

Tween Tween::MoveX(Ref<SceneObject> object, float to, float seconds) {
    return Tween(Position::AxisTo(*object, kX, to, seconds));
}

Tween Tween::MoveY(Ref<SceneObject> object, float to, float seconds) {
    return Tween(Position::AxisTo(*object, kY, to, seconds));
}

Tween Tween::MoveBy(Ref<SceneObject> object, Vec3 offset, float seconds) {
    const auto step = [object, offset](float& added, float amount) {
        // Adds only the share gained since the last step, so movement from elsewhere is kept. With
        // an offset of 10 and amounts 0.3 and then 0.5, it adds 3 and then 2; a falling amount
        // moves the object back. `added` is the Change's start value, which Begin sets to 0.
        object->SetPosition(object->Position() + offset * (amount - std::exchange(added, amount)));
    };
    return Tween(MakeChange(object, seconds, [] { return 0.0f; }, step));
}

Tween Tween::LocalMove(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Tween(LocalPosition::To(*object, to, seconds));
}

Tween Tween::LocalMoveX(Ref<SceneObject> object, float to, float seconds) {
    return Tween(LocalPosition::AxisTo(*object, kX, to, seconds));
}

Tween Tween::LocalMoveY(Ref<SceneObject> object, float to, float seconds) {
    return Tween(LocalPosition::AxisTo(*object, kY, to, seconds));
}

Tween Tween::Scale(Ref<SceneObject> object, Vec3 to, float seconds) {
    return Tween(LocalScale::To(*object, to, seconds));
}

Tween Tween::ScaleX(Ref<SceneObject> object, float to, float seconds) {
    return Tween(LocalScale::AxisTo(*object, kX, to, seconds));
}

Tween Tween::ScaleY(Ref<SceneObject> object, float to, float seconds) {
    return Tween(LocalScale::AxisTo(*object, kY, to, seconds));
}

Tween Tween::Rotate(Ref<SceneObject> object, Vec3 toDegrees, float seconds) {
    return Tween(Rotation::To(*object, FromEulerAngles(toDegrees), seconds));
}

Tween Tween::LocalRotate(Ref<SceneObject> object, Vec3 toDegrees, float seconds) {
    return Tween(LocalRotation::To(*object, FromEulerAngles(toDegrees), seconds));
}

Tween Tween::LocalRotateBy(Ref<SceneObject> object, Vec3 degrees, float seconds) {
    const auto step = [object, degrees](Quat from, float amount) {
        // The degrees are scaled before they become a rotation, so a turn of 360 really goes
        // round, with 180 at the halfway point; interpolating to the end rotation would not move
        // at all. Multiplying on the right turns about the object's own axes, as they were at the
        // start.
        object->SetLocalRotation(from * FromEulerAngles(degrees * amount));
    };
    return Tween(MakeChange(object, seconds, [object] { return object->LocalRotation(); }, step));
}

Tween Tween::Tint(Tinted target, Color to, float seconds) {
    return Tween(FieldTo(target.owner, target.color, to, seconds));
}

Tween Tween::Fade(Tinted target, float toAlpha, float seconds) {
    // Points at the alpha alone, so red, green and blue can be changed by others during the fade.
    return Tween(FieldTo(target.owner, &target.color->a, toAlpha, seconds));
}

Tween Tween::Value(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float to,
                   float seconds) {
    auto made = ChangeTo(target, to, seconds, std::move(get), std::move(set));
    // Both forms of Value come through here, so both carry this mark, unlike the tweens from the
    // other factories.
    made->handsOutValues = true;
    return Tween(std::move(made));
}

Tween Tween::Value(TweenTarget target, float from, float to, float seconds, std::function<void(float)> set) {
    // The reader ignores the target and gives `from` whenever the tween begins.
    return Value(target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Tween::Ease(palq::Ease ease) const {
    if (const auto tween = state.lock()) {
        tween->ease = ease;
    }
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (const auto tween = state.lock()) {
        // A negative delay counts as none.
        tween->delay = std::max(seconds, 0.0f);
    }
    return *this;
}

Tween Tween::Loops(int passes, Loop loop) const {
    if (const auto tween = state.lock()) {
        // Every negative count means without end, and 0 is raised to a single pass.
        tween->passes = passes < 0 ? kForever : std::max(passes, 1);
        tween->loop = loop;
    }
    return *this;
}

Tween Tween::OnUpdate(Callback<> call) const {
    if (const auto tween = state.lock()) {
        // There is room for one call, so a second OnUpdate replaces the first; OnComplete works
        // the same way.
        tween->onUpdate = std::move(call);
    }
    return *this;
}

Tween Tween::OnComplete(Callback<> call) const {
    if (const auto tween = state.lock()) {
        tween->onComplete = std::move(call);
    }
    return *this;
}

bool Tween::IsRunning() const {
    const auto tween = state.lock();
    return tween && !tween->completed && !tween->IsStopped();
}

const SceneObject* Tween::Object() const {
    const auto tween = state.lock();
    // Null as soon as the tween has completed or been stopped, even while its state still exists,
    // in step with IsRunning.
    return tween && !tween->completed && !tween->IsStopped() ? tween->target.object : nullptr;
}

void Tween::HoldIdleLoop(bool holds) const {
    if (const auto tween = state.lock()) {
        tween->Hold(holds);
    }
}

void Tween::Kill() const {
    if (const auto tween = state.lock()) {
        tween->Kill();
    }
}

std::vector<Tween> Tween::IdleLoops() {
    std::vector<Tween> loops;
    for (const auto& tween : PerRun<Tweens>().running) {
        if (tween->IsIdleLoop() && !tween->completed && !tween->IsStopped()) {
            // Starts from an empty handle and points it at the existing state; the constructor
            // that takes a state would add it to the running list a second time.
            loops.emplace_back().state = tween;
        }
    }
    return loops;
}

void Tween::KillAll(const TweenTarget& target) {
    for (const auto& tween : PerRun<Tweens>().running) {
        // Targets are matched by their lifetime. A nested tween is passed over even when its
        // target matches.
        if (tween->target.lifetime == target.lifetime && !tween->nested) {
            tween->Kill();
        }
    }
}

} // namespace palq
