#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.hpp"
#include "engine/core/Json.hpp"

namespace palq {

struct GpgsAchievementData {
    std::string Name;
    std::string GpgsId;

    PALQ_JSON_FIELDS(Name, GpgsId)
};

struct GpgsLeaderBoardData {
    std::string Name;
    std::string GpgsId;

    PALQ_JSON_FIELDS(Name, GpgsId)
};

/// The ids under which Play Games knows the game's achievements and leaderboards.
class GgpsSettings : public Asset {
public:
    /// Null when there is none of that name.
    const GpgsAchievementData* FindAchievement(std::string_view name) const;
    const GpgsLeaderBoardData* FindLeaderBoard(std::string_view name) const;

    std::vector<GpgsAchievementData> Achievements;
    std::vector<GpgsLeaderBoardData> LeaderBoards;

    PALQ_JSON_FIELDS(Achievements, LeaderBoards)
};

} // namespace palq
