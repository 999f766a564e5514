#pragma once

#include <string>

#include "engine/scene/Template.hpp"

/// The cards on which native ads are shown. Each fills NativeAdTargetPin::kViewSize.
namespace palq {

Template AdMobNativeAdTemplate();
/// Promotes one of the game's own features by its picture.
Template HouseAdTemplate(const std::string& sprite);

} // namespace palq
