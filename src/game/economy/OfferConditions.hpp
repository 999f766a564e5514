#pragma once

namespace palq {

class GameModel;
class GameSettings;

/// What the offers at a level's end ask before they speak up: each keeps out of the way of an interstitial that is
/// due and of a gold box, which have the player's attention then.
namespace offers {

/// The world map's current level.
int CurrentLevel();
/// From the ads' start level on, for a player who has not paid to be rid of them, once their pause has run out.
bool IsAutoImpressionAdsDue(const GameSettings& settings, const GameModel& game);
/// A gold box stands on the current level.
bool IsGoldBoxLevel();

} // namespace offers
} // namespace palq
