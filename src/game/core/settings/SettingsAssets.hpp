#pragma once

#include <string>

#include "engine/core/Asset.hpp"
#include "engine/core/Statics.hpp"
#include "engine/storage/Files.hpp"

namespace palq {

class ApplicationSettings;
class BiosSettings;
class CustomerSettings;
class DevelopmentSetting;
class FirebaseSetting;
class GameCenterSetting;
class GameSettings;
class GgpsSettings;
class InAppPurchaseSetting;
class OSSettings;
class PanelOrderSettings;
class ProjectSettings;
class TutorialSetting;
class UIElementSettings;
class WorkspaceSettings;

/// An asset filled from settings/NAME.json. Of a variable, the file is the start value.
template <std::derived_from<Asset> T>
Ref<T> LoadSettingsAsset(const std::string& name) {
    return Asset::Create<T>(name, [&](T& asset) {
        if constexpr (requires { asset.InitialValue; }) {
            Resources::ReadSettings(name, asset.InitialValue);
        } else {
            Resources::ReadSettings(name, asset);
        }
    });
}

/// The game's settings, loaded from assets/settings on first use: `PerRun<SettingsAssets>().Game`.
struct SettingsAssets {
    SettingsAssets();

    /// Its scenes are for the application to add.
    Ref<ApplicationSettings> Application;
    /// Starts Application with its first scene.
    Ref<OSSettings> OS;
    Ref<BiosSettings> Bios;
    Ref<GameSettings> Game;
    Ref<DevelopmentSetting> Development;
    Ref<CustomerSettings> Customer;
    Ref<FirebaseSetting> Firebase;
    Ref<GameCenterSetting> GameCenter;
    Ref<GgpsSettings> PlayGames;
    Ref<InAppPurchaseSetting> AndroidProducts;
    Ref<InAppPurchaseSetting> IosProducts;
    Ref<PanelOrderSettings> PanelOrder;
    Ref<TutorialSetting> Tutorial;
    Ref<UIElementSettings> UIElements;
    Ref<ProjectSettings> Project;
    Ref<WorkspaceSettings> Workspace;
};

} // namespace palq
