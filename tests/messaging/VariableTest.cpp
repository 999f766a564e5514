/*
 * Checks variables as assets that hold a value, notify on writes and start again from their
 * initial value when enabled. Handlers run inside SetValue, after the value is stored, and binders
 * and keyed variables build on that. Changing a list in place bypasses SetValue and so notifies
 * nobody. Enabled variables are listed in RuntimeInstances, which the tests use to see what is
 * alive.
 */
#include "messaging/KeyValueVariables.hpp"
#include "messaging/MilliSeconds.hpp"
#include "messaging/VariableBinders.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using VariableTest = EngineTest;

TEST_F(VariableTest, EveryWriteNotifiesAndAFailingHandlerLeavesTheValueStored) {
    const auto moves = MakeVariable<IntegerVariable>("Moves", 20);
    std::vector<std::string> heard;
    moves->PropertyChanged.Add(Unowned{[&](Asset& sender, PropertyChangedEventArgs change) {
        heard.push_back(
            fmt::format("{}.{} {}>{}", sender.Name(), change.PropertyName, moves->OldValue, moves->Value()));
    }});
    moves->SetValue(19);
    // Writing the same value notifies as well, and moves it into OldValue: hence 19>19.
    moves->SetValue(19);
    EXPECT_THAT(heard, ElementsAre("Moves.Value 20>19", "Moves.Value 19>19"));

    // Handlers run in the order they were added. The exception leaves SetValue and keeps the next
    // handler from running, but the 3 is already stored.
    moves->PropertyChanged.Add([] { throw std::runtime_error("no"); });
    moves->PropertyChanged.Add([] { ADD_FAILURE() << "Called after a failure"; });
    EXPECT_THROW(moves->SetValue(3), std::runtime_error);
    EXPECT_EQ(moves->Value(), 3);
}

TEST_F(VariableTest, EnablingStartsAfreshAndDisablingDropsTheHandlers) {
    const auto names = MakeVariable<StringsVariable>("Names", {"a"});
    int calls = 0;
    const auto count = Unowned{[&] { ++calls; }};
    names->PropertyChanged.Add(count);
    // Changes the current list in place, without a notification. InitialValue must be a list of
    // its own to stay at one entry.
    names->Value()->push_back("b");
    EXPECT_THAT(*names->InitialValue, ElementsAre("a"));

    names->SetEnabled(false);
    EXPECT_THAT(RuntimeInstances::GetInstances(), IsEmpty());
    // The handler added earlier went with the disabling. This one is there when enabling notifies,
    // which makes the single call.
    names->PropertyChanged.Add(count);
    names->SetEnabled(true);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(*names->Value(), ElementsAre("a"));
    EXPECT_THAT(RuntimeInstances::GetInstances(), ElementsAre(names.Get()));
}

TEST_F(VariableTest, FindTakesTheFirstEntryOrMakesOneForThisEnablingOnly) {
    const auto first = MakeVariable<BoolVariable>("First");
    const auto boxes =
        MakeVariable<BoolKeyValueVariable>("Boxes", {{"a", first}, {"a", MakeVariable<BoolVariable>("Second")}});
    boxes->PropertyChanged.Add([] { ADD_FAILURE() << "Find notified"; });
    // Of two entries with one key, the first wins.
    EXPECT_EQ(boxes->Find("a"), first);

    // Has to exist before Find makes the variable, to catch what that logs.
    const LogReader log(LogLevel::Debug);
    // Keys are case-sensitive, so "A" matches neither entry and a variable is made, which later
    // calls get back.
    const auto made = boxes->Find("A");
    EXPECT_EQ(made->Name(), "dynamic_value:Boxes:A");
    EXPECT_EQ(boxes->Find("A"), made);
    // The made variable is enabled under a placeholder name and gets its full name afterwards.
    EXPECT_EQ(log.Count("BaseVariable::OnEnable: name is dynamic_value:none"), 1);
    // The four are First, Second, Boxes and the one just made.
    EXPECT_EQ(log.Count("RuntimeInstances::Registered:: count: 4"), 1);

    boxes->SetEnabled(false);
    boxes->SetEnabled(true);
    // Starting afresh drops the made entry, so Find makes another. The old variable is not
    // disabled along with it.
    EXPECT_NE(boxes->Find("A"), made);
    EXPECT_TRUE(made->IsEnabled());
}

TEST_F(VariableTest, ABinderCopiesFromTheNextNotificationUntilItIsGone) {
    const auto flag = MakeVariable<BoolVariable>("Flag", true);
    const auto text = MakeVariable<StringVariable>("Text", "untouched");
    auto& binder = Spawn<BoolToStringVariableBinder>([&](auto& made) {
        made.Source = flag;
        made.Target = text;
    });
    EXPECT_EQ(text->Value(), "untouched");
    // The same value again, but a write notifies, and that is what makes the binder copy; creating
    // it copied nothing.
    flag->SetValue(true);
    EXPECT_EQ(text->Value(), "True");

    binder.Object().Destroy();
    Step();
    flag->SetValue(false);
    EXPECT_EQ(text->Value(), "True");

    Spawn<BoolVariableBinder>([&](auto& made) { made.Source = flag; });
    EXPECT_EQ(TakeErrors("needs a source and a target"), 1);
}

TEST_F(VariableTest, BoundListsAreOneList) {
    const auto source = MakeVariable<StringsVariable>("Source");
    const auto target = MakeVariable<StringsVariable>("Target");
    Spawn<StringsVariableBinder>([&](auto& made) {
        made.Source = source;
        made.Target = target;
    });
    source->SetValue({"a"});
    // The binder handed over the list itself, not a copy, so "b" reaches the target without
    // another notification.
    source->Value()->push_back("b");
    EXPECT_THAT(*target->Value(), ElementsAre("a", "b"));
}

TEST_F(VariableTest, MilliSecondsFollowTheWallClock) {
    const MilliSeconds start = MilliSeconds::CurrentTime();
    Wait(1.5f);
    EXPECT_NEAR(start.GetDiff(MilliSeconds::CurrentTime()).ToLong(), 1500, 1);
    // The difference has no sign: 2000 against 500 gives 1500 here, and the earlier time against
    // the later one gives about 1500 above.
    EXPECT_EQ(MilliSeconds(2000).GetDiff(MilliSeconds(500)).ToString(), "1500 ms");
}

} // namespace
} // namespace palq
