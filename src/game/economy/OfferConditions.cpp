/*
 * Answers each question afresh from the map's current level, the settings, the game model and the
 * gold box table, keeping no state of its own.
 */
#include "game/economy/OfferConditions.hpp"

#include "game/core/settings/GameSettings.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/screens/map/WorldMapViewModel.hpp"

namespace palq::offers {

int CurrentLevel() {
    return WorldMapViewModel::Instance()->CurrentLevel->Value();
}

// The start level itself counts: with a start level of 10, level 10 qualifies and level 9 does
// not.
bool IsAutoImpressionAdsDue(const GameSettings& settings, const GameModel& game) {
    return CurrentLevel() >= settings.DynamicAutoImpressionAdsStartLevel && !game.GameData.IsAdsFree &&
           game.RaiseAutoImpressionAds;
}

bool IsGoldBoxLevel() {
    const int level = CurrentLevel();
    return std::ranges::any_of(TableDatabaseSystem::Instance().GoldBoxes,
                               [level](const GoldBox& box) { return box.Level == level; });
}

} // namespace palq::offers
