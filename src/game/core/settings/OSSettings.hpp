#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.hpp"
#include "game/core/settings/TargetPlatform.hpp"
#include "messaging/BaseVariable.hpp"

namespace palq {

class ApplicationSettings;

struct StartupApplication {
    Ref<palq::ApplicationSettings> ApplicationSettings;
    /// Empty for the application's first scene.
    std::string StartSceneGroupName;
};

struct OSSettingValue {
    TargetPlatform RuntimePlatform = TargetPlatform::Android;
    std::vector<StartupApplication> StartupApplications;

    PALQ_JSON_FIELDS(RuntimePlatform)
};

/// The platform that the game takes itself to be on, and the applications that start after the splash.
class OSSettings : public BaseVariable<OSSettingValue> {};

} // namespace palq
