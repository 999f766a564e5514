#pragma once

#include <string>

#include "engine/core/Asset.hpp"
#include "engine/core/Json.hpp"

namespace palq {

/// The settings of the cloud services.
class FirebaseSetting : public Asset {
public:
    std::string DeveloperDescription;
    double RemoteConfigCacheExpireMinute = 60;

    PALQ_JSON_FIELDS(DeveloperDescription, RemoteConfigCacheExpireMinute)
};

} // namespace palq
