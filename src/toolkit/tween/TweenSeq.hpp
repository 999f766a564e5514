#pragma once

#include <memory>
#include <vector>

#include "engine/core/Callback.hpp"

namespace palq::toolkit {

/// Some work that calls the continuation it is given, once, when it has ended: at once or in a later frame.
using TweenStep = Callback<Callback<>>;

/// Steps that run one after another. It is a handle: copies are the same sequence, and a started one runs on when the
/// last handle has gone.
class TweenSeq {
public:
    TweenSeq();

    void Add(TweenStep tweenAction);
    void Remove(const TweenStep& tweenAction);
    void Clear();
    void OnComplete(Callback<> complCallBack);

    void Start();
    /// Begins again after each pass, and then calls the completion, until it is broken. A step must take time.
    void StartCycle();
    /// Nothing more is started or completed. The running step's own tweens are for the caller to cancel.
    void Break();
    bool IsComplete() const;

private:
    struct State;

    static void RunStep(const std::shared_ptr<State>& sequence, std::size_t index);

    std::shared_ptr<State> state;
};

/// Steps that are started together, with one completion when all have ended. It runs on when it has gone.
class ParallelTween {
public:
    void Add(TweenStep tA) { seqL.push_back(std::move(tA)); }
    void Start(Callback<> completeAction) const;

private:
    std::vector<TweenStep> seqL;
};

} // namespace palq::toolkit
