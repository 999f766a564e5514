/*
 * Covers references and callbacks that outlive what they point to. Destroying a Referable empties
 * each Ref to it and turns callbacks bound to it into calls without effect. Lists of callbacks are
 * also changed, and even destroyed, from inside their own call.
 */
#include <gtest/gtest.h>

#include "engine/core/Callback.hpp"

namespace palq {
namespace {

struct Counter : Referable {
    void Add(int amount) { total += amount; }
    void AddOne() { ++total; }
    int total = 0;
};

TEST(Ref, EmptiesWithItsTargetAndThrowsWhenFollowed) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = *counter;
    Ref<Counter> copy;
    copy = ref;
    EXPECT_TRUE(copy == counter.get());

    counter.reset();
    EXPECT_FALSE(ref);
    EXPECT_TRUE(ref == nullptr);
    // Following an empty reference throws instead of touching freed memory.
    EXPECT_THROW(copy->AddOne(), std::logic_error);
}

TEST(Callback, ComparesByReceiverAndOperation) {
    Counter first;
    Counter second;
    const Callback<int> add{&first, &Counter::Add};
    EXPECT_TRUE(add == Callback<int>(Ref(first), &Counter::Add));
    EXPECT_FALSE(add == Callback<int>(&second, &Counter::Add));
    // AddOne takes no argument, yet fits a Callback<int>, which drops the value it is called with.
    EXPECT_FALSE(add == Callback<int>(&first, &Counter::AddOne));
}

TEST(Callback, IsSkippedOnceItsReceiverIsGone) {
    int calls = 0;
    auto receiver = std::make_unique<Counter>();
    const Callback<> callback{receiver.get(), [&] { ++calls; }};
    callback();
    receiver.reset();
    callback();
    EXPECT_EQ(calls, 1);
}

TEST(CallbackList, ChangesDuringACallCountFromTheNext) {
    Counter removed;
    Counter added;
    auto list = std::make_unique<CallbackList<int>>();
    // Runs in both calls. The first still reaches the removed counter with 1 and not the added
    // one. The second adds the counter again, but reaches it just once, so its total is 10 and not
    // 20.
    list->Add(Unowned{[&] {
        list->Remove({&removed, &Counter::Add});
        list->Add({&added, &Counter::Add});
    }});
    list->Add({&removed, &Counter::Add});

    (*list)(1);
    (*list)(10);
    EXPECT_EQ(removed.total, 1);
    EXPECT_EQ(added.total, 10);

    list->Clear();
    // The list is destroyed in the middle of its own call, and the entry after this one still
    // runs, taking the total from 10 to 11.
    list->Add(Unowned{[&] { list.reset(); }});
    list->Add({&added, &Counter::AddOne});
    (*list)(0);
    EXPECT_EQ(added.total, 11);
}

} // namespace
} // namespace palq
