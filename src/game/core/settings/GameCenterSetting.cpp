#include "game/core/settings/GameCenterSetting.hpp"

#include "engine/core/Find.hpp"

namespace palq {

const GameCenterAchievementData* GameCenterSetting::FindAchievement(std::string_view name) const {
    return FindFirst(Achievements, &GameCenterAchievementData::Name, name);
}

const GameCenterLeaderBoardData* GameCenterSetting::FindLeaderBoard(std::string_view name) const {
    return FindFirst(LeaderBoards, &GameCenterLeaderBoardData::Name, name);
}

} // namespace palq
