#pragma once

#include "engine/scene/SceneObject.hpp"

namespace palq {

/// Adds the object that holds the ads, the purchaser, the game services and the review request, and sets the local
/// services up from the settings. It is for the scene to keep the object across loads. See PlatformAssets.
SceneObject& BuildPlatform(SceneObject& parent);

} // namespace palq
