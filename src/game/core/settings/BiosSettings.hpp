#pragma once

#include <vector>

#include "engine/core/Json.hpp"
#include "messaging/BaseVariable.hpp"
#include "messaging/SceneProperty.hpp"

namespace palq {

struct BiosSettingValue {
    bool FastBoot = false;
    bool DisplaySplash = false;
    bool DestroyPersistentObject = false;
    std::vector<SceneProperty> Scenes;

    PALQ_JSON_FIELDS(FastBoot, DisplaySplash, DestroyPersistentObject)
};

/// The settings of the boot, before any application has started.
class BiosSettings : public BaseVariable<BiosSettingValue> {
private:
    BiosSettingValue Clone(const BiosSettingValue& initial) const override;
};

} // namespace palq
