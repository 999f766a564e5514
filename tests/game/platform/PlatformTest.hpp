#pragma once

#include "engine/scene/Template.hpp"
#include "game/core/save/GameData.hpp"
#include "game/core/settings/OSSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "scenes/platform/Platform.hpp"
#include "scenes/platform/PlatformAssets.hpp"
#include "support/ServiceTest.hpp"

namespace palq {

/// The platform's components as the game builds them, over a bare player's record in place of the game.
class PlatformTest : public ServiceTest {
protected:
    void StartPlatform(TargetPlatform target = TargetPlatform::Android) {
        PerRun<SettingsAssets>().OS->Value().RuntimePlatform = target;
        Template("Root", [](SceneObject& root) { BuildPlatform(root); }).Instantiate();

        record = {};
        record.LoadData_Preferences(false);
        GpgManager::Instance->Game = {.CurrentRecord = [this]() -> GameData& { return record; },
                                      .SetGameData = Unowned{[this](const GameData& loaded) { record = loaded; }},
                                      .ShowNotice = Unowned{[this](int text) { notices.push_back(text); }}};
        AdSystem::Instance->Init();
        Step(3);
    }

    /// The parameters of each analytics event of that name, as JSON.
    static std::vector<std::string> Sent(std::string_view event) {
        std::vector<std::string> sent;
        for (const Json& parameters : Local().analytics.Events(event)) {
            sent.push_back(parameters.Dump());
        }
        return sent;
    }

    GameData record;
    std::vector<int> notices;
};

} // namespace palq
