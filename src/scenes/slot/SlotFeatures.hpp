#pragma once

#include "scenes/slot/SlotStage.hpp"

namespace palq {

/// The timed gift and the achievements, on the bar of every slot scene: the controllers and their buttons.
void AddHudFeatures(SceneObject& scene, SceneObject& hud, const SlotStage& stage);

/// What only the lobby offers: the daily reward, which opens by itself when it is due, and the daily spin of the
/// fortune wheel, whose button stands in the lobby's left column.
void AddLobbyFeatures(SceneObject& scene, SceneObject& column, const SlotStage& stage);

/// The achievements' popup, with a row for each.
Template AchievementsWindowTemplate();
/// The daily reward's popup, with a card for each day of `coins`.
Template DailyRewardWindowTemplate(std::vector<int> coins);

} // namespace palq
