#include "game/core/settings/DevelopmentSetting.hpp"

#include "engine/core/Find.hpp"
#include "game/core/settings/ApplicationSettings.hpp"

namespace palq {

ApplicationDataLocation BaseDevelopmentOption::SelectDataLocation(const ApplicationDataLocation& target) const {
    const auto* replacement = FindFirst(ReplaceDataLocations, &ApplicationDataLocation::Name, target.Name);
    return UseReplaceDataLocations && replacement ? *replacement : target;
}

const BaseDevelopmentOption* DevelopmentSetting::ActiveOption() const {
    const BaseDevelopmentOption* feature = ActiveFeatureOption();
    return feature ? feature : ActivePreviewOption();
}

const FeatureDevelopmentOption* DevelopmentSetting::ActiveFeatureOption() const {
    return Value().DevelopmentMode == DevelopmentMode::FeatureTest ? &Value().FeatureDevelopmentOption : nullptr;
}

const PreviewDevelopmentOption* DevelopmentSetting::ActivePreviewOption() const {
    return Value().DevelopmentMode == DevelopmentMode::PreviewTest ? &Value().PreviewDevelopmentOption : nullptr;
}

ApplicationDataLocation DevelopmentSetting::DefaultDataLocation(const ApplicationSettings& application) const {
    const ApplicationDataLocation& location = application.FindDataLocation(ApplicationDataLocation::kDefault);
    const BaseDevelopmentOption* option = ActiveOption();
    return option ? option->SelectDataLocation(location) : location;
}

DevelopmentSettingValue DevelopmentSetting::Clone(const DevelopmentSettingValue& initial) const {
    return {initial.DevelopmentMode, initial.FeatureDevelopmentOption.Clone(),
            initial.PreviewDevelopmentOption.Clone()};
}

} // namespace palq
