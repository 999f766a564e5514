#pragma once

#include <string_view>

#include "game/core/settings/TutorialSetting.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "playtest/match/MatchDriver.hpp"
#include "playtest/sketch/Sketch.hpp"
#include "scenes/flow/FlowScene.hpp"
#include "scenes/shell/PopupAnimations.hpp"
#include "scenes/shell/ShellAssets.hpp"
#include "support/LobbyTest.hpp"

namespace palq {

/// A test that goes through the real popups of a match, and decides its outcome with a sketch.
class FlowTest : public LobbyTest {
protected:
    FlowTest() {
        configure = [] { PerRun<SettingsAssets>().Tutorial->Datas.clear(); };
    }

    /// Starts as a player at that level, in a game without tutorials, and opens its preparation.
    void Prepare(int level) {
        app.RestartAtLevel(level);
        app.Tap("QuickStart");
        WaitForPopup(PopupSlot::kPrepare);
    }

    /// Plays the only move of a board that takes the running level's place.
    void PlayOut(std::string_view statements) {
        const auto sketch =
            fmt::format("still\nspawn Normal none\nmoves 1\n{}\nboard\nr r . r\nboard at 0,8\ny y . y", statements);
        driver.Open(ParseSketch(sketch), Match().SelectLevel);
        driver.Swap({3, 0}, {2, 0});
    }
    void Win() {
        PlayOut("goals Red 3\nstars 10 20 30");
        WaitForPopup(PopupSlot::kResult);
    }
    void Lose() {
        PlayOut("goals Red 30");
        WaitForPopup(PopupSlot::kContinue);
    }

    void WaitForPopup(int slot) {
        app.WaitUntil(fmt::format("popup {}", slot), [slot] { return IsPopupAtRest(*Popups().popup_list[slot]); });
    }
    void WaitForState(GameStates state) {
        app.WaitUntil(ToString(state), [state] { return PerRun<ShellAssets>().State->Value() == ToString(state); });
    }
    void WaitForMatch(MatchState state) {
        app.WaitUntil(ToString(state), [state] { return Match().MatchState == state; });
    }

    /// A list of the state, such as "buttons".
    std::vector<std::string> Seen(std::string_view key) const {
        Json state = app.State();
        return FromJson<std::vector<std::string>>(state[key].Dump());
    }

    static MatchModel& Match() { return *MatchModel::Instance; }
    static PopupViewModel& Popups() { return PopupViewModel::INSTANCE(); }

    MatchDriver driver{app};
};

} // namespace palq
