/*
 * Checks the size of saved pictures by starting an app, taking a shot into its data folder and
 * loading the PNG again.
 */
#include <gtest/gtest.h>

#include "engine/render/Bitmap.hpp"
#include "playtest/TestApp.hpp"

namespace palq {
namespace {

/// The pixels of a picture taken in that mode, with these options.
Pixels ShotSize(LaunchMode mode, std::optional<Vec2> window, float scale = 1) {
    TestAppOptions options{.launch = {.mode = mode}, .window = window};
    TestApp app(options);
    app.Step();
    const std::filesystem::path file = app.Options().dataDir / "shot.png";
    app.Shot(file, scale);
    const std::optional<Bitmap> picture = Bitmap::LoadPng(file);
    // A missing or unreadable picture gives a default size, which fails the comparison instead of
    // crashing.
    return picture ? picture->size : Pixels{};
}

TEST(Shot, AWindowTurnsForAWideScreen) {
    constexpr Vec2 kTall{480, 854};
    constexpr Vec2 kWide{854, 480};
    EXPECT_EQ(ShotSize(LaunchMode::Game, std::nullopt), Pixels(720, 1280));
    EXPECT_EQ(ShotSize(LaunchMode::Game, kTall), Pixels(480, 854));
    EXPECT_EQ(ShotSize(LaunchMode::Game, kWide), Pixels(854, 480));
    // Slot mode swaps the sides of either window, so a wide one turns tall.
    EXPECT_EQ(ShotSize(LaunchMode::Slot, kTall), Pixels(854, 480));
    EXPECT_EQ(ShotSize(LaunchMode::Slot, kWide), Pixels(480, 854));
    // The scale applies after the turn: 854 by 480 doubled is 1708 by 960.
    EXPECT_EQ(ShotSize(LaunchMode::Slot, kTall, 2), Pixels(1708, 960));
}

} // namespace
} // namespace palq
