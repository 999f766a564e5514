/*
 * Exercises typed events: who hears a raise, in which order and with what payload, and when a
 * listener component's conditions let it respond. An event walks its list while callbacks may add
 * to it, remove from it or raise again, so several tests depend on the order of registration. The
 * remaining ones send a payload through a listener and ask whether its response ran.
 */
#include "messaging/EventListeners.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

struct Ear : Referable {
    void Hear(int value) { heard.push_back(value); }

    std::vector<int> heard;
};

class EventTest : public EngineTest {
protected:
    /// Whether a listener that `setUp` has filled in responds to the payload.
    template <class Listener, class Event, class T>
    static bool Responds(T payload, const std::function<void(Listener&)>& setUp) {
        const auto raised = Asset::Create<Event>("Event");
        bool responded = false;
        Spawn<Listener>([&](Listener& listener) {
            listener.Event = raised;
            listener.Response.Add(Unowned{[&] { responded = true; }});
            setUp(listener);
        });
        raised->Raise(payload);
        return responded;
    }

    Ref<IntegerEvent> event = Asset::Create<IntegerEvent>("Score");
};

TEST_F(EventTest, RefusesDuplicatesAndRepeatsItsLastPayload) {
    Ear ear;
    event->RegisterListener({&ear, &Ear::Hear});
    event->RegisterListener({&ear, &Ear::Hear});
    EXPECT_EQ(event->RegisterListenersCount(), 1);
    event->Raise(*MakeVariable<IntegerVariable>("Points", 7));
    // A raise without a payload sends the last one again, here 7. Once disabled, the event passes
    // nothing on, so 8 is not heard.
    event->Raise();
    event->SetEnabled(false);
    event->Raise(8);
    EXPECT_THAT(ear.heard, ElementsAre(7, 7));
}

TEST_F(EventTest, WalksTheLiveList) {
    Ear skipped;
    Ear late;
    // Declared before it is assigned, because the lambda has to name the callback in order to
    // remove it.
    Callback<int> once;
    once = Unowned{[&] {
        event->UnregisterListener(once);
        event->RegisterListener({&late, &Ear::Hear});
    }};
    event->RegisterListener(once);
    event->RegisterListener({&skipped, &Ear::Hear});
    // The first callback removes itself, which moves the second listener to place 0, and appends a
    // third at place 1. The walk goes on at place 1, so the third hears 1 and the second is passed
    // over until the next raise.
    event->Raise(1);
    event->Raise(2);
    EXPECT_THAT(skipped.heard, ElementsAre(2));
    EXPECT_THAT(late.heard, ElementsAre(1, 2));
}

TEST_F(EventTest, AReceiverThatIsGoneCostsNobodyTheirTurn) {
    auto gone = std::make_unique<Ear>();
    Ear next;
    Ear late;
    event->RegisterListener({gone.get(), &Ear::Hear});
    event->RegisterListener(Unowned{[&] { event->RegisterListener({&late, &Ear::Hear}); }});
    event->RegisterListener({&next, &Ear::Hear});
    gone.reset();
    event->Raise(1);
    EXPECT_THAT(next.heard, ElementsAre(1));
    // Three were registered, the dead one is dropped and the late one joins. If dropping it made
    // the walk skip an entry, the callback behind it would not run and the count would be 2.
    EXPECT_EQ(event->RegisterListenersCount(), 3);
}

TEST_F(EventTest, AListenerHearsWhileLiveAndTestsTheLatestPayload) {
    Ear ear;
    // Registered ahead of the component, so its inner raise of 2 is finished before the component
    // gets its turn with 1.
    event->RegisterListener(Unowned{[&](int value) {
        if (value == 1) {
            event->Raise(2);
        }
    }});
    auto& listener = Spawn<IntegerEventListener>([&](auto& made) {
        made.Event = event;
        made.Conditions = {{IntegerCompare::Equal, 2}};
        made.Response.Add({&ear, &Ear::Hear});
    });
    event->Raise(3);
    event->Raise(1);
    listener.Object().SetActive(false);
    event->Raise(2);
    // The inner raise delivers 2. The outer one then delivers 1, which passes because the
    // condition is tested against the latest payload, still 2. The 3 fails the condition, and the
    // last 2 finds the object inactive.
    EXPECT_THAT(ear.heard, ElementsAre(2, 1));
}

TEST_F(EventTest, OperatorsCombineTheConditionsThatHaveASay) {
    using enum ResponseConditionOperator;
    const IntegerCondition yes{IntegerCompare::IsNot, 4};
    const IntegerCondition no{IntegerCompare::Equal, 4};
    const IntegerCondition always{IntegerCompare::Updated, 4};
    // A comparison outside the enumeration has no say: alone it counts as no condition, which
    // holds, and beside a failing one it cannot rescue an Or.
    const IntegerCondition unknown{IntegerCompare{9}, 4};
    const std::vector<std::tuple<ResponseConditionOperator, std::vector<IntegerCondition>, bool>> cases{
        {Or, {}, true},    {And, {}, true},       {Or, {no, yes}, true},      {And, {no, yes}, false},
        {Or, {no}, false}, {Or, {unknown}, true}, {Or, {unknown, no}, false}, {And, {yes, always, unknown}, true}};
    for (const auto& [combine, conditions, expected] : cases) {
        EXPECT_EQ(ConditionsHold(conditions, combine, 5), expected) << ToString(combine) << conditions.size();
    }
    EXPECT_THAT([] { ConditionCompareResult().CheckConditionOperator(ResponseConditionOperator{5}); },
                ThrowsMessage<std::exception>("ResponseConditionOperator is wrong: 5"));
}

TEST_F(EventTest, EachKindComparesInItsOwnWay) {
    const auto flag = [](bool payload, BoolCompare compare) {
        return Responds<BoolEventListener, BoolEvent>(payload, [&](auto& made) { made.Condition = {compare}; });
    };
    EXPECT_TRUE(flag(true, BoolCompare::IsTrue) && flag(false, BoolCompare::IsFalse) &&
                flag(false, BoolCompare::Updated));
    // Unlike the integer conditions, an unknown comparison here keeps the listener from
    // responding.
    EXPECT_FALSE(flag(false, BoolCompare::IsTrue) || flag(true, BoolCompare::IsFalse) || flag(true, BoolCompare{9}));

    const auto isMinusOne = [](std::int64_t payload) {
        return Responds<LongEventListener, LongEvent>(payload,
                                                      [](auto& made) { made.Conditions = {{LongCompare::Equal, -1}}; });
    };
    EXPECT_TRUE(isMinusOne(-1));
    // As 32 bits this payload would equal -1, so the comparison must use all 64.
    EXPECT_FALSE(isMinusOne(0xffffffff));

    const auto isThree = [](float payload) {
        return Responds<FloatEventListener, FloatEvent>(
            payload, [](auto& made) { made.Conditions = {{FloatCompare::Equal, 3}}; });
    };
    // Equality allows a small difference: 0.005 still matches, 0.011 does not.
    EXPECT_TRUE(isThree(2.995f));
    EXPECT_FALSE(isThree(3.011f));

    const auto lobby = [](const StringCondition& condition) {
        return Responds<StringEventListener, StringEvent>(std::string("Lobby.Entry"),
                                                          [&](auto& made) { made.Conditions = {condition}; });
    };
    // Text is compared with regard to case, and Equal needs the whole string.
    EXPECT_TRUE(lobby({StringCompare::Contains, "y.En"}) && lobby({StringCompare::IsNot, "Lobby"}));
    EXPECT_FALSE(lobby({StringCompare::Contains, "lobby"}) || lobby({StringCompare::Equal, "Lobby"}));

    const auto fiveLong = [](Vector2Compare compare, Vec2 payload) {
        return Responds<Vector2EventListener, Vector2Event>(payload,
                                                            [&](auto& made) { made.Conditions = {{compare, {3, 4}}}; });
    };
    // Vectors are compared by length, and (3, 4) has length 5, the same as (0, 5). The condition's
    // vector is the left side: 5 is bigger than 4, so BiggerThan holds for the payload (0, 4).
    EXPECT_TRUE(fiveLong(Vector2Compare::Equal, {0, 5}) && fiveLong(Vector2Compare::BiggerThan, {0, 4}));
    EXPECT_FALSE(fiveLong(Vector2Compare::LittleThan, {0, 4}) || fiveLong(Vector2Compare::BiggerThan, {0, 5}));
}

TEST_F(EventTest, AListenerOnAnotherKindOfEventFailsTheRaise) {
    // The base event carries the same payload type, so the field accepts it and the mismatch shows
    // only at run time. The extra parentheses keep the macro from splitting the lambda at the
    // template's comma.
    EXPECT_THAT(([] { Responds<IntegerEventListener, BaseEvent<int>>(1, [](auto&) {}); }),
                ThrowsMessage<std::exception>(StartsWith("Event type is wrong:Event")));
}

} // namespace
} // namespace palq
