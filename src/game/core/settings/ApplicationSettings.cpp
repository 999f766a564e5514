#include "game/core/settings/ApplicationSettings.hpp"

#include <stdexcept>

#include "engine/core/Find.hpp"

namespace palq {

const SceneProperty& ApplicationSettings::FindScene(std::string_view name) const {
    const SceneProperty* scene = FindFirst(Value().Scenes, &SceneProperty::Name, name);
    if (!scene) {
        throw std::out_of_range("Scene  is none.");
    }
    return *scene;
}

const SceneProperty& ApplicationSettings::FindStartScene() const {
    if (Value().Scenes.empty()) {
        throw std::out_of_range("Scene is none.");
    }
    return Value().Scenes.front();
}

const ApplicationDataLocation& ApplicationSettings::FindDataLocation(std::string_view name) const {
    const ApplicationDataLocation* location =
        FindFirst(Value().DataLocationPaths, &ApplicationDataLocation::Name, name);
    if (!location) {
        throw std::out_of_range("DataLocation is none");
    }
    return *location;
}

ApplicationSettingsData ApplicationSettings::Clone(const ApplicationSettingsData& initial) const {
    ApplicationSettingsData copy = initial;
    for (ApplicationDataLocation& location : copy.DataLocationPaths) {
        location.FullPath.clear();
    }
    std::ranges::transform(initial.Scenes, copy.Scenes.begin(), &SceneProperty::Clone);
    return copy;
}

} // namespace palq
