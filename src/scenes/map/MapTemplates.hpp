#pragma once

#include "engine/scene/Template.hpp"

/// What the world map makes many of, or makes only when it is needed.
namespace palq {

Template MapRowTemplate();
/// The pin that bobs over the playable stage.
Template StageMarkerTemplate();
Template ClosedGoldBoxTemplate();
Template OpenedGoldBoxTemplate();
Template EpisodeButtonTemplate();

} // namespace palq
