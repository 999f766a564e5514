#pragma once

#include "engine/scene/SceneObject.hpp"

namespace palq {

class AdSystem;

/// Gives the object the ad facade, with every adapter under it, as assets/settings/ads has them.
AdSystem& BuildAds(SceneObject& object);

} // namespace palq
