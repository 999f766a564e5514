/*
 * Fires triggers at the application's state machine and compares the exits and entries they cause
 * as text. The fixture hooks every state, so a trace such as "-Lobby +FirstPlay" gives the order
 * as well as the states. The name in brackets is the super-state after the trigger, and is empty
 * outside one.
 */
#include "scenes/shell/ShellAssets.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using enum GameTriggers;

class ApplicationStates : public EngineTest {
protected:
    ApplicationStates() {
        for (const GameStates state : EnumValues<GameStates>()) {
            states.SetEntry(state, Unowned{[this, state] { trace += fmt::format("+{} ", state); }});
            states.SetExit(state, Unowned{[this, state] { trace += fmt::format("-{} ", state); }});
        }
        // Brings the machine to LoadingCompleted, where the tests begin. The trace of these two
        // triggers is dropped by the first call of Fire below.
        states.Fire(Load);
        states.Fire(LoadSucceeded);
    }

    /// The entries and exits that the trigger causes, and the super-state afterwards.
    std::string Fire(GameTriggers trigger) {
        trace.clear();
        states.Fire(trigger);
        return trace + "(" + states.SuperState->Value() + ")";
    }

    GameStateModel& states = *PerRun<ShellAssets>().States;
    std::string trace;
};

TEST_F(ApplicationStates, WorldMatchesComeAndGoWithoutLeavingTheWorld) {
    Fire(EnterLobby);
    // One trigger can run through several states: FirstPlay is left as soon as it is entered.
    EXPECT_EQ(Fire(EnterFirstPlay), "-Lobby +FirstPlay -FirstPlay +World ()");
    // There is no "-World" in the trace, because the match states lie inside World.
    EXPECT_EQ(Fire(StartMatch), "+WorldMatch (World)");
    EXPECT_EQ(Fire(ContinueMatch), "-WorldMatch +WorldMatchContinue (World)");
    EXPECT_EQ(Fire(ContinueMatch), "-WorldMatchContinue +WorldMatchContinue (World)");
    EXPECT_EQ(Fire(MoveMatch), "-WorldMatchContinue +WorldMatchMove -WorldMatchMove +WorldMatch (World)");
    EXPECT_EQ(Fire(EndMatch), "-WorldMatch +WorldMatchEnd -WorldMatchEnd ()");
    EXPECT_EQ(states.State->Value(), "World");
}

TEST_F(ApplicationStates, APreviewStartsOneMatchAndAnotherWheneverItEnds) {
    EXPECT_EQ(Fire(EnterPreview), "-LoadingCompleted +Previewing +PreviewMatch (Previewing)");
    // The exit state leads straight to a new PreviewMatch, and Previewing itself is not left.
    EXPECT_EQ(Fire(ExitMatch), "-PreviewMatch +PreviewMatchExit -PreviewMatchExit +PreviewMatch (Previewing)");
}

TEST_F(ApplicationStates, ATriggerThatIsNotPermittedIsLoggedAndChangesNothing) {
    // No exit, no entry and no super-state: the refused trigger leaves the trace empty.
    EXPECT_EQ(Fire(StartMatch), "()");
    EXPECT_EQ(TakeErrors("GameStateModel::Fire::exception trigger: StartMatch"), 1);
    EXPECT_TRUE(states.IsInState("LoadingCompleted"));
}

} // namespace
} // namespace palq
