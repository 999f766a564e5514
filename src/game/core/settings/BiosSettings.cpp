#include "game/core/settings/BiosSettings.hpp"

#include <algorithm>

namespace palq {

BiosSettingValue BiosSettings::Clone(const BiosSettingValue& initial) const {
    BiosSettingValue copy = initial;
    std::ranges::transform(initial.Scenes, copy.Scenes.begin(), &SceneProperty::Clone);
    return copy;
}

} // namespace palq
