/*
 * Checks when variable triggers fire, by writing to variables and counting calls in the fixture.
 * Watch attaches the counter and then the test's own set-up, and each write that meets the
 * conditions should add one. The kinds differ in what silences them: the flag trigger stops itself
 * after a match, the number trigger goes on while disabled, and the string trigger falls silent
 * when disabled.
 */
#include "messaging/VariableTriggers.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

class TriggerTest : public EngineTest {
protected:
    // Trigger has to be named at the call, since it cannot be deduced from a lambda through
    // std::function. The counter is added before setUp runs, both within Spawn's callback.
    template <class Trigger>
    Trigger& Watch(const std::function<void(Trigger&)>& setUp) {
        return Spawn<Trigger>([&](Trigger& trigger) {
            trigger.Listeners.Add(Unowned{[this] { ++fired; }});
            setUp(trigger);
        });
    }

    int fired = 0;
};

TEST_F(TriggerTest, AFlagTriggerThatStopsFiresOnceForEachEnabling) {
    const auto boxes = MakeVariable<BoolKeyValueVariable>("Boxes");
    auto& trigger = Watch<BoolKeyValueVariableTrigger>([&](auto& made) {
        made.Variable = boxes;
        made.Id = "quit";
        made.StopWhenConditionMatched = true;
    });
    // Neither another key nor a write of false may count.
    boxes->Find("other")->SetValue(true);
    boxes->Find("quit")->SetValue(false);
    EXPECT_EQ(fired, 0);
    boxes->Find("quit")->SetValue(true);
    boxes->Find("quit")->SetValue(true);
    EXPECT_EQ(fired, 1);

    // An inactive object is no reason to keep silent: triggers are what shows it.
    trigger.Object().SetActive(false);
    // Enabling arms the trigger again after its stop, so the next true brings the count from 1 to
    // 2.
    trigger.SetEnabled(true);
    boxes->Find("quit")->SetValue(true);
    EXPECT_EQ(fired, 2);
}

TEST_F(TriggerTest, ANumberTriggerFiresEvenWhenDisabledUntilItIsDestroyed) {
    const auto level = MakeVariable<IntegerVariable>("Level");
    auto& trigger = Watch<IntegerVariableTrigger>([&](auto& made) {
        made.Variable = level;
        made.Conditions = {{IntegerCompare::Equal, 3}};
    });
    trigger.SetEnabled(false);
    level->SetValue(2);
    // The 2 before it does not match and this 3 does, which makes the one firing. The 3 after
    // Remove would match too, were the trigger still listening.
    level->SetValue(3);
    trigger.Remove();
    level->SetValue(3);
    EXPECT_EQ(fired, 1);
    // Removal must take the trigger's handler off the variable, which outlives it.
    EXPECT_TRUE(level->PropertyChanged.IsEmpty());
}

TEST_F(TriggerTest, AFloatTriggerCanIgnoreSmallSteps) {
    const auto ratio = MakeVariable<FloatVariable>("Ratio");
    Watch<FloatVariableTrigger>([&](auto& made) {
        made.Variable = ratio;
        made.CompareWhenChanged = true;
    });
    // The writes are 0.007, 0.488 and 0 apart; the jump to 0.5 is the one that counts, and its
    // repeat is no change.
    for (const float value : {0.005f, 0.012f, 0.5f, 0.5f}) {
        ratio->SetValue(value);
    }
    EXPECT_EQ(fired, 1);
}

TEST_F(TriggerTest, AStringConditionThatIsNotWatchedStillHasItsSay) {
    const auto state = MakeVariable<StringVariable>("State");
    const auto before = MakeVariable<StringVariable>("OldState");
    auto& trigger = Watch<StringVariableTrigger>([&](auto& made) {
        made.ConditionOperator = ResponseConditionOperator::And;
        // The last field, false, leaves OldState unwatched: a write to it does not wake the
        // trigger, but its value is still compared when State is written.
        made.Conditions = {{state, StringCompare::Equal, "World"}, {before, StringCompare::Contains, "Match", false}};
    });
    state->SetValue("World");
    // Both conditions hold from here on, yet nothing fires until State is written again.
    before->SetValue("WorldMatchEnd");
    EXPECT_EQ(fired, 0);
    state->SetValue("World");
    trigger.SetEnabled(false);
    state->SetValue("World");
    EXPECT_EQ(fired, 1);
}

TEST_F(TriggerTest, AMissingVariableFailsOnceAtCreation) {
    // The errors are counted after the destruction, so tearing down a trigger without a variable
    // must not report a second one.
    Spawn<LongVariableTrigger>().Object().Destroy();
    Step();
    EXPECT_EQ(TakeErrors("LongVariableTrigger"), 1);
}

} // namespace
} // namespace palq
