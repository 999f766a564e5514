/*
 * Starts the program in one of four modes. Launch sizes the screen, adds the storage notices and
 * applies a data folder if one is given, then hands over to the function for the mode, which loads
 * the first scene. The modes pass their choices on through the shared SettingsAssets, where the
 * scenes' own code picks them up. A preview is the normal game launch with its data set and level
 * written there first.
 */
#include "scenes/Application.hpp"

#include "engine/render/Screen.hpp"
#include "engine/scene/Scenes.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/ProjectSettings.hpp"
#include "game/core/settings/SettingsAssets.hpp"
#include "scenes/boot/StartupScenes.hpp"
#include "scenes/devtools/EditorScene.hpp"
#include "scenes/platform/StorageNotices.hpp"
#include "scenes/shell/GameScene.hpp"
#include "scenes/slot/SlotScenes.hpp"

namespace palq {
namespace {

/// Each of the game's scenes is a group of its own.
void AddSceneGroup(const std::string& name, const ObjectBuilder& build) {
    Scenes::Register(name, build);
    // The name goes into the application settings as well as the engine's registry. The boot scene
    // is registered without this entry.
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

void LaunchEditor(const LaunchOptions& options) {
    ProjectSettings& project = *PerRun<SettingsAssets>().Project;
    project.EditingDataSet = options.dataSet;
    project.EditingLevel = options.level;
    Scenes::Register("Editor", BuildEditorScene);
    Scenes::Load(0);
}

void UseDataRoot(const std::filesystem::path& folder) {
    // The assignment replaces the whole list, so this folder becomes the single location. It is
    // stored relative to the working directory with a closing slash: /work/data seen from /work
    // becomes "data/".
    PerRun<SettingsAssets>().Application->Value().DataLocationPaths = {
        {std::string(ApplicationDataLocation::kDefault), FileSystemType::Raw, relative(folder).string() + "/"}};
}

} // namespace

Vec2 ScreenSizeOf(LaunchMode mode) {
    return mode == LaunchMode::Game || mode == LaunchMode::Preview ? Screen::kPortrait : Screen::kLandscape;
}

void Launch(const LaunchOptions& options) {
    Screen::SetSize(ScreenSizeOf(options.mode));
    StorageNotices::Add();
    // Done before the switch, because each mode there goes on to load a scene.
    if (!options.dataRoot.empty()) {
        UseDataRoot(options.dataRoot);
    }
    switch (options.mode) {
    case LaunchMode::Game:
        LaunchGame();
        break;
    case LaunchMode::Preview:
        ChoosePreview(options);
        LaunchGame();
        break;
    case LaunchMode::Editor:
        LaunchEditor(options);
        break;
    case LaunchMode::Slot:
        LaunchSlot();
        break;
    }
}

} // namespace palq
