/*
 * Runs the debug console and its keypad inside a TestApp and compares the app's state before and
 * after. Gifts are read again after a restart, which shows that they were stored and not just held
 * in memory.
 */
#include <gtest/gtest.h>

#include "devtools/console/DebugConsole.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "playtest/TestApp.hpp"

namespace palq {
namespace {

TEST(Console, WhatItGivesIsKept) {
    TestApp app;
    app.RestartAtLevel(5);
    Json before = app.State();
    for (const char* command : {"gold", "star", "boost", "power", "clearall"}) {
        EXPECT_TRUE(DebugConsole::Instance->Execute(command));
    }
    EXPECT_FALSE(DebugConsole::Instance->Execute("platinum"));
    app.Restart();
    app.WaitUntilLoaded();

    Json after = app.State();
    // Gold and stars are bounded from below, so another command of the loop may add to them too,
    // while boosters and power items must grow by exactly 30 of each kind.
    EXPECT_GE(after["gold"].AsInt(), before["gold"].AsInt() + 1000);
    EXPECT_GE(after["stars"].AsInt(), before["stars"].AsInt() + 100);
    EXPECT_EQ(after["currentLevel"].AsInt(), PerRun<SettingsAssets>().Game->UsableMaxLevel);
    for (int kind = 0; kind < 3; ++kind) {
        EXPECT_EQ(after["boosters"].AsArray().at(kind).AsInt(), before["boosters"].AsArray().at(kind).AsInt() + 30);
        EXPECT_EQ(after["powerItems"].AsArray().at(kind).AsInt(), before["powerItems"].AsArray().at(kind).AsInt() + 30);
    }
}

TEST(Console, GoldAndStarsAddUpAndAreStoredEachTime) {
    TestApp app;
    app.WaitUntilLoaded();
    Json before = app.State();
    // The state before is read once, so the second round expects 2000 gold and 200 stars more: it
    // must add to what the first one stored.
    for (const int times : {1, 2}) {
        SCOPED_TRACE(times);
        DebugConsole::Instance->Execute("gold");
        DebugConsole::Instance->Execute("star");
        app.Restart();
        app.WaitUntilLoaded();
        EXPECT_EQ(app.State()["gold"].AsInt(), before["gold"].AsInt() + (times * 1000));
        EXPECT_EQ(app.State()["stars"].AsInt(), before["stars"].AsInt() + (times * 100));
    }
}

TEST(Console, MatchCommandsDoNothingOutsideAMatch) {
    TestApp app;
    app.RestartAtLevel(5);
    app.AllowError("no match is running");
    app.Wait(3);
    Json before = app.State();
    for (const char* command :
         {"rainbow2", "clear", "bonus", "continuefree", "continuead", "continuegolde", "continuegoldne"}) {
        SCOPED_TRACE(command);
        // A new reader for each command keeps the expected count at 1.
        LogReader errors{LogLevel::Error};
        DebugConsole::Instance->Execute(command);
        app.Wait(0.5f);
        EXPECT_EQ(errors.Count("no match is running"), 1);
        EXPECT_EQ(app.State()["popups"], before["popups"]);
        EXPECT_EQ(app.State()["state"], before["state"]);
    }
}

TEST(Keypad, FiresOnlyOnItsPatternInTimeAndLogsNoPassCode) {
    TestApp app{{.launch = {.mode = LaunchMode::Preview}}};
    app.WaitUntilLoaded();
    LogReader log{LogLevel::Debug};
    const auto isConsoleOn = [&] {
        // Two frames pass before the canvas is read, so that the last key can take effect.
        app.Step(2);
        return DebugConsole::Instance->Canvas->IsEnabled();
    };
    const auto enter = [&](const std::string& keys, float secondsBeforeReturn) {
        app.Send(input::Text{keys});
        app.Wait(secondsBeforeReturn);
        app.PressKey(Key::Return);
    };

    app.PressKey(Key::F1);
    enter("", 0);
    enter("12341", 0);
    // The right keys confirmed after 11 seconds come too late, while 9 seconds are still in time.
    // The refused tries must not log an execution either, hence the single count below.
    enter("1234", 11);
    EXPECT_FALSE(isConsoleOn());
    enter("1234", 9);
    EXPECT_TRUE(isConsoleOn());
    EXPECT_EQ(log.Count("DeveloperKeypad execute"), 1);
    EXPECT_EQ(log.Count("1234"), 0);
}

} // namespace
} // namespace palq
