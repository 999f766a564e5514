#pragma once

#include <string>

#include "slot/machine/states/StateMachine.hpp"

namespace palq::slot {

class SlotController;
class SlotControls;

using SlotStateBase = State<SlotController>;

/// A state of the spin cycle that listens to the spin and auto-spin buttons while it is current.
class SlotState : public SlotStateBase {
public:
    SlotState(SlotController& owner, StateMachine<SlotController>& machine);

    void EnterFrom(SlotStateBase* oldState) override;
    void ExitTo(SlotStateBase* newState) override;

    virtual void Spin_Click() {}
    virtual void LongPressSpin_Click() {}
    void Spin_PointerDown() {}
    void Spin_LongPointerDown() {}
    virtual void AutoSpin_Click() {}

protected:
    /// What the state does on entry, after its log line and before its buttons are heard.
    virtual void Enter() {}
    void LogEnter(const SlotStateBase* oldState) const;
    /// The words between the state's name and the old state's in the entry line.
    virtual std::string_view EnterFromWords() const;
    /// The count of free spins left, or "SPIN".
    std::string FreeSpinText() const;

    SlotControls& controls;

private:
    void Listen(bool listen);
};

class IddleState final : public SlotState {
public:
    using SlotState::SlotState;
    void ExitTo(SlotStateBase* newState) override;
    void Spin_Click() override;
    void LongPressSpin_Click() override;
    void AutoSpin_Click() override;
    std::string ToString() const override { return "IddleState"; }

private:
    void Enter() override;
    std::string_view EnterFromWords() const override { return " - enter from: "; }
};

class PreSpinState final : public SlotState {
public:
    using SlotState::SlotState;
    std::string ToString() const override { return "PreSpinState"; }

private:
    void Enter() override;
    void Refuse(std::string message);
};

class NormalSpinState final : public SlotState {
public:
    NormalSpinState(SlotController& owner, StateMachine<SlotController>& machine);
    std::string ToString() const override { return "NormalSpinState"; }

private:
    void Enter() override;
    void EndWinCalcHandler(bool won);
};

class AutoSpinState final : public SlotState {
public:
    using SlotState::SlotState;
    void Spin_Click() override;
    void LongPressSpin_Click() override { Spin_Click(); }
    void AutoSpin_Click() override { Spin_Click(); }
    std::string ToString() const override { return "AutoSpinState"; }

private:
    void Enter() override;
};

class EndLessSpinState final : public SlotState {
public:
    using SlotState::SlotState;
    void Spin_Click() override;
    void LongPressSpin_Click() override { Spin_Click(); }
    std::string ToString() const override { return "EndlessSpinState"; }

private:
    void Enter() override;
};

class FreeSpinState final : public SlotState {
public:
    using SlotState::SlotState;
    void Spin_Click() override;
    void LongPressSpin_Click() override { Spin_Click(); }
    void AutoSpin_Click() override { Spin_Click(); }
    std::string ToString() const override { return "FreeSpinState"; }

private:
    void Enter() override;
};

/// Picks one of its four inner states for each spin.
class SpinState final : public SlotStateBase {
public:
    SpinState(SlotController& owner, StateMachine<SlotController>& machine);
    ~SpinState() override;

    void EnterFrom(SlotStateBase* oldState) override;
    void ExitTo(SlotStateBase* newState) override;
    std::string ToString() const override { return subState ? subState->ToString() : "SpinState"; }

    NormalSpinState& Normal() const { return *normalSpinState; }

private:
    std::unique_ptr<NormalSpinState> normalSpinState;
    std::unique_ptr<FreeSpinState> freeSpinState;
    std::unique_ptr<AutoSpinState> autoSpinState;
    std::unique_ptr<EndLessSpinState> endLessSpinState;
};

class WinState final : public SlotState {
public:
    using SlotState::SlotState;
    void Spin_Click() override;
    void LongPressSpin_Click() override { Spin_Click(); }
    void AutoSpin_Click() override { Spin_Click(); }
    std::string ToString() const override { return "WinState"; }

private:
    void Enter() override;
};

/// Where the machine rests after a spin: it starts the next one by itself, or on a button.
class RestingState : public SlotState {
public:
    using SlotState::SlotState;
    void Spin_Click() override;
    void LongPressSpin_Click() override;
    void AutoSpin_Click() override;

protected:
    void SetInputActivity() const;
    /// The show's end: the next spin, or the controls for the player.
    void ShowEnded(bool needSpin);
    /// Whether auto mode, with the auto-spin button, stays usable after the spin.
    virtual bool AutoButtonInAuto() const = 0;
};

class FreeInputWinState final : public RestingState {
public:
    using RestingState::RestingState;
    std::string ToString() const override { return "FreeInputWinState"; }

private:
    void Enter() override;
    bool AutoButtonInAuto() const override { return false; }
};

class LooseState final : public RestingState {
public:
    using RestingState::RestingState;
    std::string ToString() const override { return "LooseState"; }

    /// Shared by every machine: losses after which the cycle stopped.
    static int Loads();
    bool showInterstitial = false;

private:
    void Enter() override;
    bool AutoButtonInAuto() const override { return true; }
    void Stopped();
};

/// A state with no behaviour of its own, for a bonus game.
class MiniGameState final : public SlotStateBase {
public:
    using SlotStateBase::SlotStateBase;
};

} // namespace palq::slot
