/*
 * Loads the settings assets from their JSON files and then links them to one another. The links
 * are made in the constructor body because they need the finished assets and are not among the
 * fields read from JSON. Startup, the tutorial and the project therefore share the same
 * Application object, and a change made through one is seen by the others.
 */
#include "game/core/settings/SettingsAssets.hpp"

#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/BiosSettings.hpp"
#include "game/core/settings/CustomerSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/FirebaseSetting.hpp"
#include "game/core/settings/GameCenterSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/GgpsSettings.hpp"
#include "game/core/settings/InAppPurchaseSetting.hpp"
#include "game/core/settings/OSSettings.hpp"
#include "game/core/settings/PanelOrderSettings.hpp"
#include "game/core/settings/ProjectSettings.hpp"
#include "game/core/settings/TutorialSetting.hpp"
#include "game/core/settings/UIElementSettings.hpp"

namespace palq {

SettingsAssets::SettingsAssets()
    : Application(LoadSettingsAsset<ApplicationSettings>("ApplicationSettings")),
      OS(LoadSettingsAsset<OSSettings>("OSSettings")),
      Bios(LoadSettingsAsset<BiosSettings>("BiosSettings")),
      Game(LoadSettingsAsset<GameSettings>("GameSettings")),
      Development(LoadSettingsAsset<DevelopmentSetting>("DevelopmentSetting")),
      Customer(LoadSettingsAsset<CustomerSettings>("CustomerSettings")),
      Firebase(LoadSettingsAsset<FirebaseSetting>("FirebaseSetting")),
      GameCenter(LoadSettingsAsset<GameCenterSetting>("GameCenterSetting")),
      PlayGames(LoadSettingsAsset<GgpsSettings>("GgpsSettings")),
      AndroidProducts(LoadSettingsAsset<InAppPurchaseSetting>("AndroidProducts")),
      IosProducts(LoadSettingsAsset<InAppPurchaseSetting>("IosProducts")),
      PanelOrder(LoadSettingsAsset<PanelOrderSettings>("PanelOrderSettings")),
      Tutorial(LoadSettingsAsset<TutorialSetting>("TutorialSetting")),
      UIElements(LoadSettingsAsset<UIElementSettings>("UIElementSettings")),
      Project(LoadSettingsAsset<ProjectSettings>("ProjectSettings")),
      Workspace(Asset::Create<WorkspaceSettings>("WorkspaceSettings")) {
    // Replaces the whole list with a single entry. Its scene group name stays empty, which selects
    // the application's first scene.
    OS->InitialValue.StartupApplications = {{.ApplicationSettings = Application}};
    // The start value has just changed, so it is copied into the current value; otherwise readers
    // of Value could miss the startup application.
    OS->Value() = OS->InitialValue;
    Tutorial->ApplicationSettings = Application;

    // The editing and publishing references both point to the one Application, so they cannot
    // differ.
    Project->ProjectApplicationSettings = Application;
    Project->PublishApplicationSettings = Application;
    Project->PublishApplicationDevelopmentSettings = Development;
    Project->PublishApplicationGameSettings = Game;
    Project->TutorialSetting = Tutorial;
    Workspace->ProjectSettings = Project;
}

} // namespace palq
