/*
 * Drives a machine of nested states and compares a trace of its entry and exit actions. Match and
 * Result lie inside World, and Bonus inside Match, while Hall and End stand alone. A trigger that
 * a state doesn't handle is looked up in the states around it. Further tests fire triggers from
 * inside actions and let actions throw, to see that the queue keeps its order and the machine
 * stays usable.
 */
#include <gmock/gmock.h>

#include "engine/core/StateMachine.hpp"

namespace palq {
namespace {

PALQ_ENUM(Place, Hall, World, Match, Bonus, Result, End);
PALQ_ENUM(Go, Enter, Start, Deeper, Again, Finish, Leave, Quit);

class StateMachineTest : public testing::Test {
protected:
    StateMachineTest() {
        machine.Configure(Place::Hall).Permit(Go::Enter, Place::World).Permit(Go::Deeper, Place::Bonus);
        machine.Configure(Place::World)
            .Permit(Go::Start, Place::Match)
            .Permit(Go::Quit, Place::End)
            .Permit(Go::Leave, Place::End);
        machine.Configure(Place::Match)
            .SubstateOf(Place::World)
            .Permit(Go::Finish, Place::Result)
            .Permit(Go::Again, Place::Match);
        machine.Configure(Place::Bonus).SubstateOf(Place::Match);
        machine.Configure(Place::Result).SubstateOf(Place::World).Permit(Go::Leave, Place::World);
        for (const Place place : EnumValues<Place>()) {
            // Configuring a state again adds to what was set above and doesn't replace it.
            machine.Configure(place)
                .OnEntry(Unowned{[this, place] { trace += fmt::format("+{} ", place); }})
                .OnExit(Unowned{[this, place] { trace += fmt::format("-{} ", place); }});
        }
    }

    std::string Fire(Go trigger) {
        // Cleared before firing, not after, so that the trace can still be read when Fire throws.
        trace.clear();
        machine.Fire(trigger);
        return trace;
    }

    StateMachine<Place, Go> machine{Place::Hall};
    std::string trace;
};

TEST_F(StateMachineTest, LeavesAndEntersOnlyWhatChanges) {
    // Outer states are entered before the inner ones, though the trigger names just the innermost.
    EXPECT_EQ(Fire(Go::Deeper), "-Hall +World +Match +Bonus ");
    EXPECT_TRUE(machine.IsInState(Place::World));
    EXPECT_FALSE(machine.IsInState(Place::Result));
    // Bonus takes this trigger from Match, whose target is Match itself, so Match is left and
    // entered again. World contains both ends and stays untouched.
    EXPECT_EQ(Fire(Go::Again), "-Bonus -Match +Match ");
    EXPECT_EQ(Fire(Go::Again), "-Match +Match ");
    EXPECT_EQ(Fire(Go::Start), "-Match +Match ");
    EXPECT_EQ(Fire(Go::Finish), "-Match +Result ");
    // Result's own rule for Leave wins over World's, which would lead to End. World isn't entered
    // again, as it was never left.
    EXPECT_EQ(Fire(Go::Leave), "-Result ");
    EXPECT_EQ(Fire(Go::Start), "+Match ");
    EXPECT_EQ(Fire(Go::Quit), "-Match -World +End ");
}

TEST_F(StateMachineTest, QueuedTriggersRunInOrderAfterTheCompletionObserver) {
    machine.OnTransitioned.Add(
        Unowned{[&](Place from, Place) { trace += fmt::format("({}>{}) ", from, machine.State()); }});
    machine.OnTransitionCompleted.Add(Unowned{[&](Place, Place to) { trace += fmt::format("[{}] ", to); }});
    machine.Configure(Place::World).OnEntry(Unowned{[&] {
        // Both wait until the change to World is complete. World has no rule for Finish, so that
        // trigger is judged only at its turn, when Start has led to Match.
        machine.Fire(Go::Start);
        machine.Fire(Go::Finish);
    }});
    EXPECT_EQ(Fire(Go::Enter),
              "-Hall (Hall>World) +World [World] (World>Match) +Match [Match] "
              "-Match (Match>Result) +Result [Result] ");
}

TEST_F(StateMachineTest, StaysUsableAfterARefusalOrAFailingAction) {
    // Refused before any exit action has run, hence the empty trace.
    EXPECT_THROW(Fire(Go::Start), std::logic_error);
    EXPECT_EQ(trace, "");

    machine.Configure(Place::World).OnEntry(Unowned{[&] {
        machine.Fire(Go::Start);
        throw std::runtime_error("entry");
    }});
    EXPECT_THROW(Fire(Go::Enter), std::runtime_error);
    // The queued Start was still carried out although the entry action threw, and the machine
    // accepts the next trigger.
    EXPECT_EQ(machine.State(), Place::Match);
    EXPECT_EQ(Fire(Go::Finish), "-Match +Result ");
}

TEST_F(StateMachineTest, DescribesItsGraph) {
    EXPECT_THAT(machine.ToDot(), testing::HasSubstr(R"("Hall" -> "World" [label="Enter"];)"));
    EXPECT_THAT(machine.ToDot(), testing::HasSubstr(R"("Match" -> "World" [style=dashed];)"));
}

} // namespace
} // namespace palq
