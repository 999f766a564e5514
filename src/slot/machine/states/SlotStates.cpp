/*
 * Carries a spin from the waiting state through the checks, the run and the win show. A button
 * moves IddleState to PreSpinState, which clears the last win and either refuses, going back to
 * idle, or enters SpinState. SpinState hands the run to one of four inner states, and the
 * controller's EndWinCalcEvent then leads to the win or the loss state. Buttons reach a state only
 * between its EnterFrom and its ExitTo, and the mode flags that steer the choices live in the
 * shared controls.
 */
#include "slot/machine/states/SlotStates.hpp"

#include "engine/core/Log.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/controls/SlotButtons.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/machine/wins/WinController.hpp"
#include "slot/player/SlotPlayer.hpp"

namespace palq::slot {
namespace {

constexpr float kMessageSeconds = 1.5f;
constexpr std::string_view kEnterFrom = " - Enter From: ";

/// The line a state writes first on entry: its name, the given words and the old state's name.
void LogEntry(const SlotStateBase& state, std::string_view words, const SlotStateBase* oldState) {
    Log::Debug("{}{}{}", state.ToString(), words, oldState ? oldState->ToString() : "");
}

} // namespace

// The owner's controls are dereferenced here, so they must be set before a state is built.
SlotState::SlotState(SlotController& owner, StateMachine<SlotController>& machine)
    : SlotStateBase(owner, machine), controls(*owner.controls) {}

void SlotState::EnterFrom(SlotStateBase* oldState) {
    LogEnter(oldState);
    // Listening starts before Enter because Enter may change state at once, as PreSpinState does.
    // The nested ExitTo then takes the handlers off; added after Enter, they would stay on a state
    // that has already been left.
    Listen(true);
    Enter();
}

void SlotState::ExitTo(SlotStateBase* /*newState*/) {
    Listen(false);
}

void SlotState::LogEnter(const SlotStateBase* oldState) const {
    if (dLog) {
        LogEntry(*this, EnterFromWords(), oldState);
    }
}

std::string_view SlotState::EnterFromWords() const {
    return kEnterFrom;
}

// With 3 free spins left the text is "3", and with none it is "SPIN".
std::string SlotState::FreeSpinText() const {
    return controls.FreeSpins() > 0 ? fmt::format("{}", controls.FreeSpins()) : "SPIN";
}

// Adds or removes the same set of handlers, so the two sides cannot drift apart. The pointers name
// virtual methods, so a click reaches the override of the derived state. A button that the
// controls lack is skipped.
void SlotState::Listen(bool listen) {
    const auto follow = [listen](CallbackList<>& event, Callback<> handler) {
        if (listen) {
            event.Add(std::move(handler));
        } else {
            event.Remove(handler);
        }
    };
    if (const Ref<SpinButtonBehavior> spin = controls.spinButton) {
        follow(spin->ClickEvent, {this, &SlotState::Spin_Click});
        follow(spin->LongPressClickEvent, {this, &SlotState::LongPressSpin_Click});
    }
    if (const Ref<AutoSpinButtonBehavior> autoSpin = controls.autoSpinButton) {
        follow(autoSpin->ClickEvent, {this, &SlotState::AutoSpin_Click});
    }
}

void IddleState::Enter() {
    // Free spins that a closed game left wait for the spin button, as they would between two free spins; the bet that
    // they play at stays as it was.
    if (controls.HasFreeSpin()) {
        controls.ShowFreeSpinsWaiting();
        return;
    }
    controls.SetControlActivity(true, true);
    controls.SetSpinButtonText("SPIN");
}

void IddleState::ExitTo(SlotStateBase* newState) {
    Log::Debug("IddleState - Exit To: {}", newState ? newState->ToString() : "");
    SlotState::ExitTo(newState);
}

void IddleState::Spin_Click() {
    Log::Debug("IddleState - Spin Click");
    stateMachine.ChangeState(stateObject.PreSpin());
}

// Spins in either case; holdToAutoSpin only decides whether auto mode is set first. The resting
// states differ here: without that flag, a long press does nothing in them.
void IddleState::LongPressSpin_Click() {
    if (controls.holdToAutoSpin) {
        controls.SetAutoSpinsMode();
    }
    stateMachine.ChangeState(stateObject.PreSpin());
}

void IddleState::AutoSpin_Click() {
    Log::Debug("IddleState - Auto Spin Click");
    controls.SetAutoSpinsMode();
    stateMachine.ChangeState(stateObject.PreSpin());
}

void PreSpinState::Enter() {
    controls.SetControlActivity(false, false);
    // The old win is cleared before the checks, so a refused spin also ends its effects.
    if (const Ref<WinController> wins = stateObject.winController) {
        wins->WinEffectsShow(false, false);
        wins->WinShowCancel();
        wins->ResetWin();
    }
    // Cleared for every spin; FreeSpinState sets it again on entry if this one turns out to be
    // free.
    stateObject.SetFreeSpin(false);
    controls.JPWinCancel();
    if (!controls.AnyLineSelected()) {
        Refuse("Please select a any line.");
        return;
    }
    // A free spin costs nothing, so a short balance does not keep it waiting, with the bet's buttons off.
    if (!controls.HasFreeSpin() && (!SlotPlayer::Instance || SlotPlayer::Instance->Coins() < controls.TotalBet())) {
        Refuse("You have no money.");
        return;
    }
    if (dLog) {
        Log::Debug("{}  - go to spin state", ToString());
    }
    stateMachine.ChangeState(stateObject.Spin());
}

void PreSpinState::Refuse(std::string message) {
    if (const Ref<toolkit::GuiController> gui = SlotController::VGUI()) {
        gui->ShowMessage("", std::move(message), kMessageSeconds, {});
    }
    // The return to idle does not wait for the message, and it happens even when there is no GUI
    // to show one.
    stateMachine.ChangeState(stateObject.Iddle());
}

NormalSpinState::NormalSpinState(SlotController& owner, StateMachine<SlotController>& machine)
    : SlotState(owner, machine) {
    // Added once at construction and not tied to being the current state. The other three inner
    // states have no such handler, so this one also ends auto, endless and free spins; tying it to
    // entry and exit would leave those without a result.
    owner.EndWinCalcEvent.Add({this, &NormalSpinState::EndWinCalcHandler});
}

void NormalSpinState::EndWinCalcHandler(bool won) {
    if (won) {
        stateMachine.ChangeState(stateObject.Win());
    } else {
        stateMachine.ChangeState(stateObject.Loose());
    }
}

void NormalSpinState::Enter() {
    controls.SetSpinButtonText("SPIN");
    controls.SetControlActivity(false, false);
    Log::Debug("{}  - run normal spin", ToString());
    controls.ApplyBet();
    stateObject.RunSlot();
}

void AutoSpinState::Enter() {
    controls.SetSpinButtonText("SPIN");
    controls.SetControlActivity(false, true);
    Log::Debug("{}  - run auto spin", ToString());
    controls.ApplyBet();
    stateObject.RunSlot();
}

// Ends auto mode but not the running spin, which still finishes and reports its result.
void AutoSpinState::Spin_Click() {
    controls.ResetAutoSpinsMode();
}

// The reels are started without an end of their own here; the spin button, now reading "STOP",
// calls StopSlot.
void EndLessSpinState::Enter() {
    controls.SetSpinButtonText("STOP");
    controls.SetControlActivity(false, true);
    Log::Debug("{}  - run endless spin", ToString());
    controls.ApplyBet();
    stateObject.RunSlotEndLess();
}

void EndLessSpinState::Spin_Click() {
    stateObject.StopSlot();
    controls.SetControlActivity(false, false);
    controls.SetSpinButtonText("SPIN");
}

void FreeSpinState::Enter() {
    controls.SetControlActivity(false, controls.Auto());
    Log::Debug("{}  - run free spin", ToString());
    // The flag is set before the reels run, so that the whole run counts as free.
    stateObject.SetFreeSpin(true);
    controls.ApplyFreeSpin();
    stateObject.RunSlot();
    // Read after ApplyFreeSpin, so the button shows the count which that call leaves.
    controls.SetSpinButtonText(fmt::format("{}", controls.FreeSpins()));
}

void FreeSpinState::Spin_Click() {
    controls.ResetAutoSpinsMode();
    controls.SetControlActivity(false, false);
}

SpinState::SpinState(SlotController& owner, StateMachine<SlotController>& machine)
    : SlotStateBase(owner, machine),
      normalSpinState(std::make_unique<NormalSpinState>(owner, machine)),
      freeSpinState(std::make_unique<FreeSpinState>(owner, machine)),
      autoSpinState(std::make_unique<AutoSpinState>(owner, machine)),
      endLessSpinState(std::make_unique<EndLessSpinState>(owner, machine)) {}

SpinState::~SpinState() = default;

void SpinState::EnterFrom(SlotStateBase* oldState) {
    // Written before an inner state is chosen, so the line names this state and not the one that is about to run.
    if (dLog) {
        LogEntry(*this, kEnterFrom, oldState);
    }
    const SlotControls& controls = *stateObject.controls;
    // The first match wins: waiting free spins go before auto mode, and auto mode before manual
    // stop. With free spins left and auto mode on, the free spin state runs. The casts give the
    // branches a common pointer type, which sibling classes lack.
    SlotStateBase* chosen = controls.HasFreeSpin()     ? static_cast<SlotStateBase*>(freeSpinState.get())
                            : controls.Auto()          ? autoSpinState.get()
                            : controls.UseManualStop() ? static_cast<SlotStateBase*>(endLessSpinState.get())
                                                       : normalSpinState.get();
    // Set before the inner state is entered, so that ToString and ExitTo already reach it if its
    // entry changes the state.
    subState = chosen;
    Log::Debug("Spin Substate: {}", chosen->ToString());
    chosen->EnterFrom(oldState);
}

void SpinState::ExitTo(SlotStateBase* newState) {
    // The inner state is forgotten before it is told to exit, so it gets one exit for each entry,
    // and ToString gives "SpinState" again.
    if (SlotStateBase* const active = std::exchange(subState, nullptr)) {
        active->ExitTo(newState);
    }
}

void WinState::Enter() {
    controls.SetSpinButtonText(FreeSpinText());
    controls.SetControlActivity(false, controls.Auto(), false);
    // The way on is the show's callback, so a click during the show can end auto mode but does not
    // cut the show short.
    stateObject.WinShow({this, [this] { stateMachine.ChangeState(stateObject.FreeInputWin()); }});
}

void WinState::Spin_Click() {
    if (controls.Auto()) {
        controls.ResetAutoSpinsMode();
        controls.SetControlActivity(false, controls.Auto(), false);
    }
}

} // namespace palq::slot
