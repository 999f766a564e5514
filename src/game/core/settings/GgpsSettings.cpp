/*
 * Looks up Play Games records by name with a first-match search; the pointers lead into the
 * vectors, so changing those can invalidate them.
 */
#include "game/core/settings/GgpsSettings.hpp"

#include "engine/core/Find.hpp"

namespace palq {

const GpgsAchievementData* GgpsSettings::FindAchievement(std::string_view name) const {
    return FindFirst(Achievements, &GpgsAchievementData::Name, name);
}

const GpgsLeaderBoardData* GgpsSettings::FindLeaderBoard(std::string_view name) const {
    return FindFirst(LeaderBoards, &GpgsLeaderBoardData::Name, name);
}

} // namespace palq
