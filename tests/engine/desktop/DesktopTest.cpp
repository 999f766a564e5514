/*
 * Covers what lies between the engine and the desktop: opening addresses, a missing display, the
 * pacing of frames and the mapping between window and screen. The pacer is fed made-up tick
 * lengths, so ten seconds pass at once. Its fixed steps are taken first, and their number then
 * helps to decide whether the tick is drawn.
 */
#include "engine/desktop/Desktop.hpp"
#include "engine/desktop/FramePacer.hpp"
#include "engine/desktop/Window.hpp"
#include "engine/render/Letterbox.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using DesktopTest = EngineTest;

TEST_F(DesktopTest, OpensOnlyWebAndMailAddresses) {
    // Shell characters and spaces pass unchanged, and the scheme may be in capitals.
    const std::vector<std::string> accepted{"https://example.com/?a=1;b=$(x)", "HTTP://example.com",
                                            "mailto:help@example.com?subject=Lost gold"};
    for (const std::string& url : accepted) {
        EXPECT_TRUE(Desktop::OpenUrl(url)) << url;
    }
    // Among these are other schemes, a command-line option, a plain path, an address without a
    // host, a leading space and a line break.
    for (const char* url : {"", "file:///etc/passwd", "--help", "/bin/sh", "https://", " https://a", "https://a\nb"}) {
        EXPECT_FALSE(Desktop::OpenUrl(url)) << url;
    }
    EXPECT_EQ(Desktop::OpenedUrls(), accepted);
}

TEST_F(DesktopTest, SaysSoWhenThereIsNoDisplay) {
    // SDL chooses its video driver by these, so without them no window can be opened, even on a
    // machine that has a display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        unsetenv(variable);
    }
    EXPECT_THAT([] { Window({.title = "Test"}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

TEST(FramePacer, StepsSixtyTimesASecondWhateverIsDrawn) {
    const struct {
        int displayRate;
        int targetRate;
        int drawn;
    } cases[] = {{60, 60, 600}, {144, 0, 600}, {144, 30, 300}, {60, 45, 450}, {20, 60, 200}, {60, 120, 600}};
    // A target of 0 sets no limit. Even then a 144 Hz display draws 600 times in ten seconds, once
    // for each step, as there is nothing new to show in between. At 20 Hz each tick takes about
    // three steps but draws once, hence 200.
    for (const auto& [displayRate, targetRate, drawn] : cases) {
        SCOPED_TRACE(fmt::format("{} Hz, limit {}", displayRate, targetRate));
        FramePacer pacer;
        int stepped = 0;
        int drawings = 0;
        for (int tick = 0; tick < 10 * displayRate; ++tick) {
            const int steps = pacer.TakeSteps(1.0 / displayRate);
            stepped += steps;
            drawings += pacer.TakeDrawing(steps, targetRate) ? 1 : 0;
        }
        EXPECT_NEAR(stepped, 600, 1);
        EXPECT_NEAR(drawings, drawn, 2);
    }
}

TEST(FramePacer, DoesNotRaceAfterAStall) {
    FramePacer pacer;
    // An hour's stall is cut to a few steps, and the rest is dropped: the next normal frame takes
    // one step and catches up on nothing.
    EXPECT_LT(pacer.TakeSteps(3600), 10);
    EXPECT_EQ(pacer.TakeSteps(kFrameSeconds), 1);
}

TEST(FramePacer, DrawsAtHalfRateAndPosesIdleLoopsAtAQuarterOnlyWhenThePlayerIsAway) {
    const struct {
        int target;
        double sinceInput;
        int rate;
        int idleRate;
    } cases[] = {{60, 10, 30, 15}, {60, 1, 60, 0},   {60, 3.9, 60, 0},
                 {0, 10, 30, 15},  {24, 10, 24, 15}, {144, 10, 30, 15}};
    // Ten seconds without input halve the rate to 30, but a limit of 24 is already lower and
    // stays. Up to 3.9 s the full rate holds, and the idle rate is 0, meaning no separate one.
    for (const auto& [target, sinceInput, rate, idleRate] : cases) {
        SCOPED_TRACE(fmt::format("limit {}, {} s since input", target, sinceInput));
        EXPECT_EQ(FramePacer::DrawingRate(target, sinceInput), rate);
        EXPECT_EQ(FramePacer::IdleLoopRate(sinceInput), idleRate);
    }
}

TEST(Letterbox, LeavesNoBarNarrowerThanAPixel) {
    const struct {
        Vec2 window;
        Rect area;
    } cases[] = {
        {{534, 950}, {{0, 0}, {534, 950}}}, {{535, 950}, {{0, 0}, {535, 950}}},    {{531, 944}, {{0, 0}, {531, 944}}},
        {{536, 950}, {{1, 0}, {535, 950}}}, {{1000, 640}, {{320, 0}, {680, 640}}},
    };
    // At 536 by 950 the picture is 534.4 wide, which leaves 0.8 on each side, so there is a bar of
    // one pixel. At 535 only 0.3 is left, and the picture fills the window instead.
    for (const auto& [window, area] : cases) {
        SCOPED_TRACE(fmt::format("{} by {}", window.x, window.y));
        const Letterbox letterbox({720, 1280}, window);
        EXPECT_EQ(letterbox.Area(), area);
        EXPECT_EQ(letterbox.HasBars(), area.Size() != window);
        // The screen's y runs upwards and the window's downwards, so the screen's lower right
        // corner is the area's maximum.
        EXPECT_EQ(letterbox.ToWindow({720, 0}), area.max);
    }
}

TEST(Letterbox, TurnsWindowPointsIntoScreenPoints) {
    const Letterbox wide({720, 1280}, {1000, 640});
    EXPECT_EQ(wide.ToScreen({320, 0}), Vec2(0, 1280));
    EXPECT_EQ(wide.ToScreen({680, 640}), Vec2(720, 0));

    const Letterbox tall({1280, 720}, {640, 1000});
    // The scale is one half, so the picture is 360 high and lies between 320 and 680. Window y 410
    // is 270 above its lower edge, which makes 540 on the screen.
    EXPECT_EQ(tall.ToScreen({160, 410}), Vec2(320, 540));
}

} // namespace
} // namespace palq
