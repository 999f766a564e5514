#pragma once

#include <gmock/gmock.h>

#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/flow/GameModel.hpp"
#include "game/screens/map/WorldMapViewModel.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "playtest/TestApp.hpp"
#include "scenes/lobby/LobbyScene.hpp"
#include "scenes/map/MapScene.hpp"

namespace palq {

/// A test of the real world map and lobby, over which no daily reward opens.
class LobbyTest : public testing::Test {
protected:
    /// Starts as a player at that level, and waits until the map has come to rest.
    void StartAt(int level, int stars = 3) {
        app.RestartAtLevel(level, stars);
        app.Wait(3);
    }

    static WorldMapViewModel& Map() { return *WorldMapViewModel::Instance(); }
    static GameData& Player() { return GameModel::Instance->GameData; }
    static GameSettings& Settings() { return *PerRun<SettingsAssets>().Game; }

    /// Changes the settings of every later run.
    std::function<void()> configure = [] {};
    TestApp app{{.prepare = [this] {
        Settings().UseHotTime = false;
        configure();
    }}};
};

} // namespace palq
