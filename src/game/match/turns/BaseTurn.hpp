#pragma once

#include "engine/scene/Component.hpp"
#include "game/match/turns/StepType.hpp"

namespace palq {

class Board;
class MatchModel;
class MissionViewModel;

/// One step of the pipeline that works the board over after each move. A step hands over by making another current.
class BaseTurn : public Component {
public:
    /// Set by a valid move and cleared by the Mission step, so that each mechanic acts once a move.
    static inline Static<bool> isItemStep;

    BaseTurn();

    /// At the start of each level. Whatever the step still had running ends here.
    virtual void Step_Init();
    /// Once, when it becomes current.
    virtual void Step_Play() {}
    /// In each frame while it is current.
    virtual void Step_Process() {}

protected:
    /// True when the mechanics have had their turn; it has then handed over, and the caller does nothing more.
    bool SpecialItemStep_Before();
    void SpecialItemStep_After();
    /// Counts an animation, and gives the callback with which that reports its end.
    Callback<> Track(int& running);
    /// A call that has the Matching step look at the cell again.
    static Callback<> MarkForMatching(Board& cell);
    /// Never true in a level without a bear goal.
    bool IsBearGoalMet() const;

    /// Collects the food that has come to rest on an arrival.
    void CheckFood();
    /// Lets each ring pull in a piece of its colour.
    void CheckRing();
    /// Bursts all combine bread together, after its scene, once every loaf is down to its last defence.
    void CheckCombineBread();
    bool IsCombineBreadScenePlaying() const { return combineBreadScenePlaying; }

    Ref<MatchModel> MatchMgr;
    Ref<MissionViewModel> MissionMgr;

private:
    void BrustCombineBreads();

    bool combineBreadScenePlaying = false;
};

} // namespace palq
