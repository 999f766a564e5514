#include <gtest/gtest.h>

#include "engine/core/Time.hpp"

namespace palq {
namespace {

// A clock sums frames of 1/60 s, and strays further from their time as it goes on. At a rate that divides the
// display's, each step of it begins as many frames after the last as the one before did, over a day of frames.
TEST(IdleStep, TheStepsOfARateThatDividesTheDisplaysAreAllAsLong) {
    constexpr int kDay = 24 * 60 * 60 * 60;
    for (const double rate : {7.5, 15.0, 30.0}) {
        SCOPED_TRACE(rate);
        Clock clock;
        IdleStep step;
        // The first frame begins a step in its middle.
        clock.Advance(1);
        step.IsNew(clock, rate);
        int lastBegun = 0;
        int uneven = 0;
        for (int frame = 2; frame <= kDay; ++frame) {
            clock.Advance(1);
            if (step.IsNew(clock, rate)) {
                uneven += lastBegun > 0 && frame - lastBegun != static_cast<int>(60 / rate) ? 1 : 0;
                lastBegun = frame;
            }
        }
        EXPECT_EQ(uneven, 0);
    }
}

} // namespace
} // namespace palq
