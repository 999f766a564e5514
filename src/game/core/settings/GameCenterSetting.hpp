#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Json.hpp"

namespace palq {

struct GameCenterAchievementData {
    std::string Name;
    std::string GameCenterId;

    PALQ_JSON_FIELDS(Name, GameCenterId)
};

struct GameCenterLeaderBoardData {
    std::string Name;
    std::string GameCenterId;

    PALQ_JSON_FIELDS(Name, GameCenterId)
};

/// The ids under which Game Center knows the game's achievements and leaderboards.
class GameCenterSetting : public Asset {
public:
    /// Null when there is none of that name.
    const GameCenterAchievementData* FindAchievement(std::string_view name) const;
    const GameCenterLeaderBoardData* FindLeaderBoard(std::string_view name) const;

    std::vector<GameCenterAchievementData> Achievements;
    std::vector<GameCenterLeaderBoardData> LeaderBoards;

    PALQ_JSON_FIELDS(Achievements, LeaderBoards)
};

} // namespace palq
