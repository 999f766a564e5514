/*
 * Chains steps by handing each a continuation that starts the next, or starts them all together
 * and counts them down. The state of a sequence is shared by its handles and the pending
 * continuations, which keeps it alive between steps.
 */
#include "toolkit/tween/TweenSeq.hpp"

#include <algorithm>

namespace palq::toolkit {

struct TweenSeq::State {
    std::vector<TweenStep> seqL;
    Callback<> complCallBack;
    bool breakSeq = false;
    bool complete = false;
    bool cycled = false;
};

TweenSeq::TweenSeq() : state(std::make_shared<State>()) {}

void TweenSeq::Add(TweenStep tweenAction) {
    state->seqL.push_back(std::move(tweenAction));
}

void TweenSeq::Remove(const TweenStep& tweenAction) {
    if (const auto found = std::ranges::find(state->seqL, tweenAction); found != state->seqL.end()) {
        state->seqL.erase(found);
    }
}

void TweenSeq::Clear() {
    state->seqL.clear();
}

void TweenSeq::OnComplete(Callback<> complCallBack) {
    state->complCallBack = std::move(complCallBack);
}

void TweenSeq::Start() {
    // Makes a broken sequence usable again, though Break also emptied it, so its steps must be
    // added anew.
    state->breakSeq = state->complete = state->cycled = false;
    // A step may replace this handle.
    RunStep(std::shared_ptr(state), 0);
}

void TweenSeq::StartCycle() {
    state->cycled = true;
    if (!state->seqL.empty()) {
        RunStep(std::shared_ptr(state), 0);
    }
}

void TweenSeq::Break() {
    state->breakSeq = state->complete = true;
    state->seqL.clear();
}

bool TweenSeq::IsComplete() const {
    return state->complete;
}

void TweenSeq::RunStep(const std::shared_ptr<State>& sequence, std::size_t index) {
    if (sequence->breakSeq) {
        return;
    }
    if (index < sequence->seqL.size()) {
        // Copied because the step may change or clear the list while it runs.
        const TweenStep step = sequence->seqL[index];
        step(Unowned{[sequence, index] { RunStep(sequence, index + 1); }});
        return;
    }

    if (sequence->cycled && !sequence->seqL.empty()) {
        RunStep(sequence, 0);
    } else {
        sequence->complete = true;
    }
    // Checked again, since the first step of a new cycle may have called Break.
    if (!sequence->breakSeq) {
        sequence->complCallBack();
    }
}

void ParallelTween::Start(Callback<> completeAction) const {
    // With no steps, nothing would ever count down to the completion.
    if (seqL.empty()) {
        completeAction();
        return;
    }
    const Callback<> onStepEnd = Unowned{[running = seqL.size(), completeAction]() mutable {
        if (--running == 0) {
            completeAction();
        }
    }};
    // Walks a copy, so a step may add to this object or destroy it.
    for (const TweenStep& step : std::vector(seqL)) {
        step(onStepEnd);
    }
}

} // namespace palq::toolkit
