#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Guid.hpp"
#include "engine/core/Json.hpp"
#include "game/core/tables/Language.hpp"

namespace palq {

class ApplicationSettings;
class DevelopmentSetting;
class GameSettings;
class TutorialSetting;

/// What a new level starts with.
struct NewLevelDataSetting {
    int LimitMove = 20;
    int AppearColor = 4;

    PALQ_JSON_FIELDS(LimitMove, AppearColor)
};

/// Tells the level editor what to edit.
class ProjectSettings : public Asset {
public:
    /// The record's identity. It hides the name that it has as an asset.
    std::string Name = NewGuid().substr(6);
    std::string DeveloperDescription;
    Ref<ApplicationSettings> ProjectApplicationSettings;
    Ref<ApplicationSettings> PublishApplicationSettings;
    Ref<DevelopmentSetting> PublishApplicationDevelopmentSettings;
    Ref<GameSettings> PublishApplicationGameSettings;
    NewLevelDataSetting NewLevelSetting;
    Ref<palq::TutorialSetting> TutorialSetting;
    std::string EditingDataSet = "B";
    int EditingLevel = 1;
    bool ShowCoordinates = false;
    /// Becomes the tutorial mask of every edited level.
    std::vector<int> TutorialMaskIndexes;
    Language Editinglanguage = Language::Ko;
    bool DisableNotSupportedWarning = false;

    PALQ_JSON_FIELDS(Name, DeveloperDescription, NewLevelSetting, EditingDataSet, EditingLevel, ShowCoordinates,
                     TutorialMaskIndexes, Editinglanguage, DisableNotSupportedWarning)

private:
    void OnEnable() override {
        if (EditingLevel == 0) {
            EditingLevel = 1;
        }
    }
};

/// Names the project in use.
class WorkspaceSettings : public Asset {
public:
    Ref<palq::ProjectSettings> ProjectSettings;
};

} // namespace palq
