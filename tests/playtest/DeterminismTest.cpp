#include <gtest/gtest.h>

#include "engine/render/Frame.hpp"
#include "playtest/match/Bot.hpp"
#include "playtest/sketch/Sketch.hpp"

namespace palq {
namespace {

/// Full of special pieces and layers, so that many effects and particles run.
constexpr const char* kBusyLevel = R"(
    moves 2
    colors 4
    board at 2,3
    r* g- b| y+ @
    W  I  B  ?  r%
)";

/// The frame and all that a player could see, after each move.
std::vector<std::string> Play(std::uint64_t seed, bool drawn) {
    DrawList list;
    TestApp app(MatchDriver::MatchesOnly({.seed = seed}));
    app.WaitUntilLoaded();
    MatchDriver(app).Open(ParseSketch(kBusyLevel));
    // Now and then, as on a slow computer.
    constexpr int kFramesPerDrawing = 10;
    app.OnDraw = Unowned{[&] {
        if (drawn && Time::Frame() % kFramesPerDrawing == 0) {
            BuildFrame(list);
        }
    }};

    std::vector<std::string> history;
    for (Bot bot(app); !MatchDriver::IsOver();) {
        bot.PlayMove();
        history.push_back(fmt::format("{} {}", Time::Frame(), app.State().Dump()));
    }
    EXPECT_EQ(list.DrawCalls() > 0, drawn);
    return history;
}

TEST(Determinism, OneSeedGivesOneMatchWhetherItIsDrawnOrNot) {
    const std::vector<std::string> undrawn = Play(7, false);
    EXPECT_EQ(Play(7, true), undrawn);
    EXPECT_NE(Play(8, false), undrawn);
}

} // namespace
} // namespace palq
