/*
 * Runs pooled tweens: Value and Move take a free entry or add one, the setters configure it, and
 * OnFrame steps each entry until its time is up or it is cancelled. Callbacks may start, cancel or
 * remove tweens while the pool is being walked. An entry can therefore change hands in the middle
 * of a call, and the id, new for each run, tells whether it is still the same one.
 */
#include "toolkit/tween/SimpleTween.hpp"

#include <algorithm>

#include "engine/core/Log.hpp"
#include "engine/scene/Scenes.hpp"

namespace palq::toolkit {

using Run = SimpleTween::SimpleTweenObject;

Run& Run::SetEase(EaseAnim ease) {
    EaseFunc = CurveOf(ease);
    return *this;
}

Run& Run::SetDelay(float seconds) {
    delay = seconds;
    return *this;
}

// Deliver picks the callback by the run's kind, so one set here on a vector run is never called.
Run& Run::SetOnUpdate(Callback<float> callBack) {
    UpdateCallBack = std::move(callBack);
    return *this;
}

Run& Run::SetOnUpdateV3(Callback<Vec3> callBack) {
    UpdateCallBackV3 = std::move(callBack);
    return *this;
}

Run& Run::AddCompleteCallBack(Callback<> callBack) {
    completeCallBack.Add(std::move(callBack));
    return *this;
}

Run& Run::SetCycled() {
    cycled = true;
    return *this;
}

void Run::Cancel(bool OnComplete, CancelCondition cancelCondition) {
    // Marking the run free first makes a Cancel from inside its own callbacks return at once.
    if (std::exchange(free, true)) {
        return;
    }
    cycled = false;
    if (cancelCondition != CancelCondition::AsIs) {
        currPosition = cancelCondition == CancelCondition::SetStartValue ? startPosition : endPosition;
    }
    // Now that it is free, a tween started by the update may be given this entry.
    const CallbackList<> completion = completeCallBack;
    Deliver();
    if (OnComplete) {
        completion();
    }
}

// On a vector run the number is ignored, and the run is cancelled where it stands.
void Run::Cancel(bool OnComplete, float val) {
    if (stt == STT::FloatTween) {
        currPosition.x = val;
    }
    Cancel(OnComplete);
}

void Run::Cancel(bool OnComplete, Vec3 val) {
    if (stt != STT::FloatTween) {
        currPosition = val;
    }
    Cancel(OnComplete);
}

void Run::Step(float deltaTime) {
    if (free) {
        return;
    }
    // The frame that uses up the delay does not move the tween, and the excess is dropped: 0.05
    // left and a frame of 0.1 mean a start from zero on the next frame.
    if (delay > 0) {
        delay -= deltaTime;
        return;
    }
    currTime += deltaTime;
    // True once the time is up. A tweenTime of 0 ends on its first step, before the division could
    // be reached, and the end value is set directly rather than taken from the curve.
    const bool timeLeft = currTime >= tweenTime;
    currPosition = timeLeft ? endPosition : Lerp(startPosition, endPosition, EaseFunc(currTime / tweenTime));

    // A callback may cancel this run, and another may then be given its entry.
    const auto goesOn = [this, run = id] { return id == run && !free; };
    Guarded("SimpleTween's update", [this] { Deliver(); });
    if (timeLeft && goesOn()) {
        Guarded("SimpleTween's completion", completeCallBack);
    }
    if (timeLeft && goesOn()) {
        // A cycled run keeps its entry and starts over from zero, without the time by which it
        // overshot.
        free = !cycled;
        delay = currTime = 0;
        currPosition = startPosition;
    }
}

void Run::Deliver() {
    if (stt == STT::FloatTween) {
        UpdateCallBack(currPosition.x);
        return;
    }
    // When the target has gone the position is skipped, but the callback still gets the value.
    if (stt == STT::Vector3TweenMove && gameObject) {
        gameObject->SetPosition(currPosition);
    }
    UpdateCallBackV3(currPosition);
}

Run& SimpleTween::Value(Ref<SceneObject> gO, float start, float end, float time) {
    return CreateTweenObject(std::move(gO), Run::STT::FloatTween, {start, 0, 0}, {end, 0, 0}, time);
}

Run& SimpleTween::Value(Ref<SceneObject> gO, Vec3 startPosition, Vec3 endPosition, float time) {
    return CreateTweenObject(std::move(gO), Run::STT::Vector3Tween, startPosition, endPosition, time);
}

Run& SimpleTween::Move(Ref<SceneObject> gO, Vec3 startPosition, Vec3 endPosition, float time) {
    return CreateTweenObject(std::move(gO), Run::STT::Vector3TweenMove, startPosition, endPosition, time);
}

// The runs are chosen first, so that one which a callback starts on the way is left alone.
template <class Test, class... Args>
void SimpleTween::CancelWhere(Test test, Args... args) {
    if (!Instance) {
        return;
    }
    std::vector<std::pair<Entry, int>> chosen;
    for (const Entry& entry : Instance->tweenObjects) {
        if (!entry->free && test(*entry)) {
            chosen.emplace_back(entry, entry->id);
        }
    }
    for (const auto& [entry, id] : chosen) {
        // An earlier callback may have ended this run and had its entry reused, which the id
        // reveals.
        if (entry->id == id) {
            entry->Cancel(args...);
        }
    }
}

void SimpleTween::Cancel(Ref<SceneObject> gO, bool OnComplete, CancelCondition cancelCondition) {
    // Without the test for null, an empty reference would match the tweens that were made without
    // a target.
    CancelWhere([&](const Run& run) { return gO && run.gameObject == gO; }, OnComplete, cancelCondition);
}

void SimpleTween::Cancel(Ref<SceneObject> gO, bool OnComplete, float val) {
    CancelWhere([&](const Run& run) { return gO && run.gameObject == gO; }, OnComplete, val);
}

void SimpleTween::Cancel(Ref<SceneObject> gO, bool OnComplete, Vec3 val) {
    CancelWhere([&](const Run& run) { return gO && run.gameObject == gO; }, OnComplete, val);
}

void SimpleTween::Cancel(int id, bool OnComplete, CancelCondition cancelCondition) {
    CancelWhere([id](const Run& run) { return run.id == id; }, OnComplete, cancelCondition);
}

void SimpleTween::ForceCancelAll() {
    // Completions are withheld, but each run still delivers its current value once.
    CancelWhere([](const Run&) { return true; }, false);
}

void SimpleTween::Remove(int id) {
    if (Instance) {
        std::erase_if(Instance->tweenObjects, [id](const Entry& entry) { return entry->id == id; });
    }
}

SimpleTween& SimpleTween::Create() {
    if (!Instance) {
        SceneObject& object = SceneObject::Create("SimpleTween");
        Instance = object.Add<SimpleTween>();
        Scenes::MakePersistent(object);
    }
    return *Instance;
}

Run& SimpleTween::CreateTweenObject(Ref<SceneObject> gO, Run::STT kind, Vec3 start, Vec3 end, float time) {
    std::vector<Entry>& pool = Create().tweenObjects;
    const auto reusable = std::ranges::find_if(pool, &Run::IsFree);
    Run& run = reusable != pool.end() ? **reusable : *pool.emplace_back(std::make_shared<Run>());
    // Wipes the callbacks, ease, delay and flags of the former run, and clears free, which claims
    // the entry.
    run = {};
    run.gameObject = std::move(gO);
    // lastID starts at 1, so the first run gets 2 and an id of 0 matches none.
    run.id = ++Run::lastID;
    run.stt = kind;
    run.startPosition = run.currPosition = start;
    run.endPosition = end;
    run.tweenTime = time;
    return run;
}

void SimpleTween::OnFrame() {
    constexpr std::size_t kLargestRestingPool = 50;
    const std::size_t length = tweenObjects.size();
    Entry lastFree;
    // Entries appended by a callback wait for the next frame, and the current size is checked too
    // because Remove may shrink the pool.
    for (std::size_t index = 0; index < std::min(length, tweenObjects.size()); ++index) {
        // This copy keeps the run alive if its own callback removes it from the pool.
        const Entry entry = tweenObjects[index];
        entry->Step(Time::Delta());
        if (entry->free) {
            lastFree = entry;
        }
    }
    // A later callback may have taken it again.
    if (length > kLargestRestingPool && lastFree && lastFree->free) {
        std::erase(tweenObjects, lastFree);
    }
}

} // namespace palq::toolkit
