#include "scenes/Application.hpp"

#include "engine/render/Screen.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "scenes/boot/StartupScenes.hpp"
#include "scenes/shell/GameScene.hpp"

namespace palq {
namespace {

/// Each of the game's scenes is a group of its own.
void AddSceneGroup(const std::string& name, const ObjectBuilder& build) {
    Scenes::Register(name, build);
    PerRun<SettingsAssets>().Application->Value().Scenes.push_back({.Name = name, .LayerScenes = {{build, name}}});
}

void LaunchGame() {
    Scenes::Register(kBootScene, BuildBootScene);
    AddSceneGroup(kSystemScene, BuildSystemScene);
    AddSceneGroup(kGameScene, BuildGameScene);
    Scenes::Load(kBootScene);
}

void ChoosePreview(const LaunchOptions& options) {
    DevelopmentSettingValue& development = PerRun<SettingsAssets>().Development->Value();
    development.DevelopmentMode = DevelopmentMode::PreviewTest;
    development.PreviewDevelopmentOption.PreviewDataSetName = options.dataSet;
    development.PreviewDevelopmentOption.PreviewLevelNumber = options.level;
}

} // namespace

Vec2 ScreenSizeOf(LaunchMode mode) {
    return mode == LaunchMode::Game || mode == LaunchMode::Preview ? Screen::kPortrait : Screen::kLandscape;
}

void Launch(const LaunchOptions& options) {
    Screen::SetSize(ScreenSizeOf(options.mode));
    switch (options.mode) {
    case LaunchMode::Game:
        LaunchGame();
        break;
    case LaunchMode::Preview:
        ChoosePreview(options);
        LaunchGame();
        break;
    }
}

} // namespace palq
