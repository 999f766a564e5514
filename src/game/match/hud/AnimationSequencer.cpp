/*
 * Hides all targets, then takes the entries in order, waiting out each delay before switching its
 * target. A second routine then hides the object and calls back.
 */
#include "game/match/hud/AnimationSequencer.hpp"

namespace palq {

Routine AnimationSequencer::RunAnimation(Callback<> onDeactive) {
    Speed = 1;
    length = static_cast<int>(Animations.size());
    for (const TimePair& entry : Animations) {
        entry.Target->SetActive(false);
    }
    Object().SetActive(true);

    for (int index = 0; index < length; ++index) {
        // A copy, which stays valid if Animations is changed during the wait.
        const TimePair entry = Animations.at(index);
        ++count;
        if (entry.delay > 0) {
            co_await Seconds(entry.delay * Speed);
        }
        entry.Target->SetActive(entry.value);
    }
    StartRoutine(DeactiveSelf(onDeactive));
}

Routine AnimationSequencer::DeactiveSelf(Callback<> onComplete) {
    constexpr float kLingerSeconds = 0.5f;
    co_await Seconds(kLingerSeconds);
    Deactive();
    onComplete();
}

} // namespace palq
