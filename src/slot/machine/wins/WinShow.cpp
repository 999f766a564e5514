/*
 * Plays the wins of a spin as a chain of timed steps: the winning lines, the jackpots and their
 * callback, the scatters, and last the completion callback. onceTS holds one such pass. contTS
 * holds only the Repeat step and starts to cycle when the first pass completes; each turn clears
 * the effects and builds onceTS anew. A step hands on by calling the `next` that it is given, so
 * one that never does so holds up the rest. The wins must have been searched before a pass is
 * built.
 */
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/machine/jackpots/JackPot.hpp"
#include "slot/machine/lines/LineBehavior.hpp"
#include "slot/machine/lines/LinesController.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"
#include "slot/machine/wins/WinController.hpp"

namespace palq::slot {
namespace {

constexpr float kShortestShow = 3;

} // namespace

using toolkit::ParallelTween;
using toolkit::TweenSeq;

void WinController::WinEffectsShow(bool /*flashingLines*/, bool showSymbolParticles) const {
    HideAllLines();
    for (const Ref<LineBehavior>& line : Lines()) {
        line->ShowWinSymbolsParticles(showSymbolParticles);
    }
    // scatterWinSymbols may hold empty references, hence the check of each one. Without a slot the
    // particles get an empty template.
    if (useScatter && scatterWin && scatterWinSymbols) {
        for (const Ref<SlotSymbol>& symbol : *scatterWinSymbols) {
            if (symbol) {
                symbol->ShowParticles(showSymbolParticles, slot ? slot->particlesStars : Template());
            }
        }
    }
    for (const Ref<JackPot>& jackPot : JackPots()) {
        jackPot->ShowWinSymbolsParticles(showSymbolParticles);
    }
}

void WinController::WinSymbolShow(slot::WinLineFlashing flashLine, LineWinCallBack lineWinCallBack,
                                  Callback<> scatterWinCallBack, Callback<> jackPotWinCallBack,
                                  Callback<> completeCallBack) {
    // Kept in the field because the later passes, started by Repeat, take no mode of their own and
    // read it from here.
    winLineFlashing = flashLine;
    WinSymbolShowContinuous(std::move(lineWinCallBack), std::move(scatterWinCallBack), std::move(jackPotWinCallBack),
                            std::move(completeCallBack));
}

void WinController::WinSymbolShowOnce(LineWinCallBack lineWinCallBack, Callback<> scatterWinCallBack,
                                      Callback<> jackPotWinCallBack, Callback<> completeCallBack) {
    // The earlier pass is broken off before its sequence is replaced, so that two passes do not
    // run side by side.
    onceTS.Break();
    onceTS = {};
    // The raised time is written back to the field, which the steps read when they run: 1 becomes
    // 3, while 5 stays.
    lineWinShowTime = std::max(kShortestShow, lineWinShowTime);
    AddLineSteps(onceTS, lineWinCallBack);
    for (const Ref<JackPot>& jackPot : JackPots()) {
        onceTS.Add({this, [this, jackPot](Callback<> next) {
                        jackPot->WinSymbolsPlay(winTag, lineWinShowTime, std::move(next));
                    }});
    }
    // One step after all the jackpots, so the callback comes once a pass however many there are,
    // even with none.
    onceTS.Add({this, [jackPotWinCallBack](Callback<> next) {
                    jackPotWinCallBack();
                    next();
                }});
    AddScatterStep(onceTS, scatterWinCallBack);
    // The last step leaves its `next` alone, as nothing follows it. In a repeated pass
    // completeCallBack is itself the `next` of the cycle.
    onceTS.Add({this, [completeCallBack](Callback<> /*next*/) { completeCallBack(); }});
    onceTS.Start();
}

// Sequenced gives each winning line a step of its own, and the other modes put all lines into one
// step. With three lines and 5 seconds, the lines get 5 seconds each in turn, or the same 5
// seconds together. The winning lines are taken when the pass is built, not when the step runs.
void WinController::AddLineSteps(TweenSeq& sequence, const LineWinCallBack& lineWinCallBack) {
    const std::vector<Ref<LineBehavior>> lines = GetWinLines();
    if (winLineFlashing == slot::WinLineFlashing::Sequenced) {
        for (const Ref<LineBehavior>& line : lines) {
            sequence.Add({this, [this, line, lineWinCallBack](Callback<> next) {
                              ShowLine(line, true, lineWinCallBack, std::move(next));
                          }});
        }
        return;
    }
    // In a mode that is neither Sequenced nor All the lines themselves stay as they are, but their
    // symbols still play and the callbacks still come.
    const bool visible = winLineFlashing == slot::WinLineFlashing::All;
    sequence.Add({this, [this, lines, visible, lineWinCallBack](Callback<> next) {
                      ParallelTween together;
                      for (const Ref<LineBehavior>& line : lines) {
                          together.Add({this, [this, line, visible, lineWinCallBack](Callback<> ended) {
                                            ShowLine(line, visible, lineWinCallBack, std::move(ended));
                                        }});
                      }
                      together.Start(std::move(next));
                  }});
}

void WinController::ShowLine(const Ref<LineBehavior>& line, bool visible, const LineWinCallBack& lineWinCallBack,
                             Callback<> next) {
    if (visible) {
        line->LineFlashing(true);
        line->SetLineVisible(true);
    }
    line->LineWinPlay(winTag, lineWinShowTime,
                      {this, [line, visible, lineWinCallBack, next](const std::optional<WinData>& win) {
                           // The line is hidden before `next` is called, so that it is gone when
                           // the following line appears.
                           if (visible) {
                               line->LineFlashing(false);
                               line->SetLineVisible(false);
                           }
                           lineWinCallBack(win);
                           next();
                       }});
}

void WinController::AddScatterStep(TweenSeq& sequence, const Callback<>& scatterWinCallBack) {
    if (!useScatter || !scatterWin || !scatterWinSymbols) {
        return;
    }
    // The symbols are read when the step runs, not when it is added, so a show has to be cancelled
    // before the scatter result is reset.
    sequence.Add({this, [this, scatterWinCallBack](Callback<> next) {
                      for (const Ref<SlotSymbol>& symbol : *scatterWinSymbols) {
                          if (symbol) {
                              symbol->ShowWinTemplate(winTag);
                          }
                      }
                      // ShowWinTemplate is given no callback here, so a timed routine decides when
                      // the step ends.
                      StartRoutine(WaitThen(lineWinShowTime, {this, [scatterWinCallBack, next] {
                                                                  scatterWinCallBack();
                                                                  next();
                                                              }}));
                  }});
}

// `then` is taken by value so that the coroutine owns it across the wait; a reference could
// outlive the caller's temporary.
Routine WinController::WaitThen(float seconds, Callback<> then) {
    co_await Seconds(seconds);
    then();
}

Routine WinController::NextFrameThen(Callback<> then) {
    co_await NextFrame();
    then();
}

void WinController::WinSymbolShowContinuous(LineWinCallBack lineWinCallBack, Callback<> scatterWinCallBack,
                                            Callback<> jackPotWinCallBack, Callback<> completeCallBack) {
    contTS.Break();
    contTS = {};
    // Filled before the first pass starts, since the end of that pass starts the cycle.
    // WinSymbolShowOnce breaks only onceTS, so Repeat can call it without ending the cycle.
    contTS.Add({this, &WinController::Repeat});
    WinSymbolShowOnce(std::move(lineWinCallBack), std::move(scatterWinCallBack), std::move(jackPotWinCallBack),
                      {this, [this, completeCallBack] {
                           completeCallBack();
                           contTS.StartCycle();
                       }});
}

void WinController::Repeat(Callback<> next) {
    // A win that has nothing to show would otherwise repeat for ever within one frame.
    StartRoutine(NextFrameThen({this, [this, next] {
                                    for (const Ref<LineBehavior>& line : Lines()) {
                                        line->LineWinCancel();
                                    }
                                    if (useScatter && scatterWinSymbols) {
                                        for (const Ref<SlotSymbol>& symbol : *scatterWinSymbols) {
                                            if (symbol) {
                                                symbol->DestroyWinObject();
                                            }
                                        }
                                    }
                                    for (const Ref<JackPot>& jackPot : JackPots()) {
                                        jackPot->WinCancel();
                                    }
                                    // The end of this pass calls `next`, which lets contTS take
                                    // its next turn.
                                    WinSymbolShowOnce({}, {}, {}, next);
                                }}));
}

void WinController::WinShowCancel() {
    // Both sequences and the routines stop before the effects are removed, so that neither a
    // scatter wait nor a pending repeat can start another step during the clean-up.
    onceTS.Break();
    contTS.Break();
    StopAllRoutines();
    for (const Ref<LineBehavior>& line : Lines()) {
        line->LineWinCancel();
    }
    if (useScatter && scatterWinSymbols) {
        for (const Ref<SlotSymbol>& symbol : *scatterWinSymbols) {
            if (symbol) {
                symbol->DestroyWinObject();
            }
        }
    }
    for (const Ref<JackPot>& jackPot : JackPots()) {
        jackPot->WinSymbolsPlayCancel();
    }
}

} // namespace palq::slot
