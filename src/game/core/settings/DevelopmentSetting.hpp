#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.hpp"
#include "game/core/settings/ApplicationDataLocation.hpp"
#include "game/core/tables/Language.hpp"
#include "messaging/BaseVariable.hpp"

namespace palq {

class ApplicationSettings;
class TutorialSetting;

PALQ_ENUM(DevelopmentMode, Disable, FeatureTest, PreviewTest);
PALQ_ENUM(OptionStatus, Disable, Enable, ForceRun);

/// What both test modes can override.
struct BaseDevelopmentOption {
    bool SkipSplashDisplay = false;
    bool DisplayDebugConsole = false;
    /// Automatic ads come from the first level on, every ForceAutoImpressionAdsDuration seconds.
    bool ForceAutoImpressionAds = false;
    float ForceAutoImpressionAdsDuration = 5;
    bool ForceAdsFreeAlarm = false;
    palq::Language Language = palq::Language::Ko;
    OptionStatus HotTime = OptionStatus::Enable;
    bool UseReplaceDataLocations = false;
    std::vector<ApplicationDataLocation> ReplaceDataLocations;

    /// The replacement of the same name, if replacements are in use and there is one; else the target.
    ApplicationDataLocation SelectDataLocation(const ApplicationDataLocation& target) const;

    PALQ_JSON_FIELDS(SkipSplashDisplay, DisplayDebugConsole, ForceAutoImpressionAds, ForceAutoImpressionAdsDuration,
                     ForceAdsFreeAlarm, Language, HotTime, UseReplaceDataLocations, ReplaceDataLocations)
};

struct FeatureDevelopmentOption : BaseDevelopmentOption {
    std::string TestDataSetName = "A";
    bool ForceImpressionReview = false;

    FeatureDevelopmentOption Clone() const { return *this; }

    PALQ_JSON_FIELDS_AFTER(BaseDevelopmentOption, TestDataSetName, ForceImpressionReview)
};

struct PreviewDevelopmentOption : BaseDevelopmentOption {
    std::string PreviewDataSetName;
    int PreviewLevelNumber = 0;
    /// When set, it replaces the tutorial in preview matches.
    Ref<TutorialSetting> PreviewTutorialSetting;
    bool HideMissionPopup = false;
    bool HideTutorial = false;

    PreviewDevelopmentOption Clone() const { return *this; }

    PALQ_JSON_FIELDS_AFTER(BaseDevelopmentOption, PreviewDataSetName, PreviewLevelNumber, HideMissionPopup,
                           HideTutorial)
};

struct DevelopmentSettingValue {
    palq::DevelopmentMode DevelopmentMode = palq::DevelopmentMode::Disable;
    palq::FeatureDevelopmentOption FeatureDevelopmentOption;
    palq::PreviewDevelopmentOption PreviewDevelopmentOption;

    PALQ_JSON_FIELDS(DevelopmentMode, FeatureDevelopmentOption, PreviewDevelopmentOption)
};

/// Puts the game into normal play, a feature test or a level preview. Only the current mode's options count.
class DevelopmentSetting : public BaseVariable<DevelopmentSettingValue> {
public:
    /// The options of the current mode; null in normal play.
    const BaseDevelopmentOption* ActiveOption() const;
    /// Null unless it is that mode.
    const FeatureDevelopmentOption* ActiveFeatureOption() const;
    const PreviewDevelopmentOption* ActivePreviewOption() const;

    /// Where the tables and levels are: the application's "Default" location, unless the current mode replaces it.
    ApplicationDataLocation DefaultDataLocation(const ApplicationSettings& application) const;

private:
    DevelopmentSettingValue Clone(const DevelopmentSettingValue& initial) const override;
};

/// The remote value "development_configs": the users for whom the debug console is switched on.
struct DevelopmentConfigs {
    std::vector<std::string> admin_user_ids;

    PALQ_JSON_FIELDS(admin_user_ids)
};

} // namespace palq
