#pragma once

#include "scenes/slot/SlotStage.hpp"

namespace palq {

/// Where the bar's feature buttons stand, from the screen's middle.
struct HudPlaces {
    float gift = 300;
    float achievements = 490;
};

/// The timed gift and the achievements, on the bar of every slot scene: the controllers and their buttons.
void AddHudFeatures(SceneObject& scene, SceneObject& hud, const SlotStage& stage, HudPlaces places = {});

/// What only the lobby offers: the daily reward, which opens by itself when it is due, and, in the lobby's left
/// column, the daily spin of the fortune wheel and the deal.
void AddLobbyFeatures(SceneObject& scene, SceneObject& column, const SlotStage& stage);

/// What the deal sells, and how many coins it gives.
inline constexpr const char* kDealProduct = "slot.deal";
inline constexpr std::int64_t kDealCoins = 2500;

/// The achievements' popup, with a row for each.
Template AchievementsWindowTemplate();
/// The daily reward's popup, with a card for each day of `coins`.
Template DailyRewardWindowTemplate(std::vector<int> coins);
/// The deal's popup: its coins, its countdown, and the button that takes it.
Template DealWindowTemplate();

} // namespace palq
