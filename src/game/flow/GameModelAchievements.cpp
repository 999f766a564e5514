/*
 * Unlocks achievements and reports leaderboard scores through Google Play Games on Android and
 * Game Center on iPhone. GPGS_AchivenmentCompare checks the sign-in and the next threshold, then
 * GPGS_AchivementUpdate climbs one step of the matching ladder, saves the new index and unlocks
 * the achievement. Thresholds come from the achievement table, but names come from the step arrays
 * here, so both must list a kind's steps in the same order.
 */
#include <algorithm>
#include <array>
#include <span>

#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/GameCenterSetting.hpp"
#include "game/core/settings/GgpsSettings.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/account/GameCenterManager.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "services/Device.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

constexpr int kNoAchievement = -1;
constexpr float kUnlocked = 100;

// These numbers only complete the achievement names that are looked up in the settings; changing
// one makes the lookup search for another name.
constexpr std::array kLevelSteps{20, 50, 100, 150, 200, 300, 400, 500, 700, 1000, 1500};
constexpr std::array kStarSteps{150, 300, 500, 700, 1000, 1300, 1700, 2000, 2500, 3000, 3500, 4000, 4500, 5000};
constexpr std::array kScoreSteps{10000, 20000, 40000, 80000};

/// The achievements of one kind, and where the record keeps how far the player has climbed them.
struct Ladder {
    AchievementType type;
    const char* namePattern;
    std::span<const int> steps;
    // A pointer to member, so one routine can read and advance the right index of the record for
    // any kind.
    int GameData::* index;
    const char* indexKey;
};

constexpr std::array kLadders{
    Ladder{AchievementType::Level, "AcquireLevel_{0}", kLevelSteps, &GameData::AcvLevelIndex, "AcvLevelIndex"},
    Ladder{AchievementType::Star, "AcquireStar_{0}", kStarSteps, &GameData::AcvStarIndex, "AcvStarIndex"},
    Ladder{AchievementType::Score, "AcquireScore_{0}", kScoreSteps, &GameData::AcvScoreIndex, "AcvScoreIndex"},
};

bool IsAndroid() {
    return Services::Device().Platform() == RunningPlatform::Android;
}

bool IsIPhone() {
    return Services::Device().Platform() == RunningPlatform::IPhonePlayer;
}

// On a platform that is neither Android nor iPhone there is no sign-in to check, so the answer is
// true.
bool IsSignedIn(const char* playGamesComplaint, const char* gameCenterComplaint) {
    if (IsAndroid() && !GpgManager::Instance->isLogined()) {
        Log::Info("{}", playGamesComplaint);
        return false;
    }
    if (IsIPhone() && !GameCenterManager::Instance->isLogin()) {
        Log::Info("{}", gameCenterComplaint);
        return false;
    }
    return true;
}

void Unlock(const std::string& id) {
    if (IsIPhone()) {
        GameCenterManager::Instance->ReportProgress(id, kUnlocked);
    } else {
        GpgManager::Instance->ReportProgress(id, kUnlocked);
    }
}

} // namespace

int GameModel::GPGS_AchievemenetNextValue(AchievementType type, int index) {
    const auto& rows = TableDatabaseSystem::Instance().m_achivement;
    const auto first = std::ranges::find(rows, type, &GPGSAchivement::type);
    // The rows of a kind must stand together in the table, as index counts from the first of them.
    // If that first row is 5 of 8, index 3 fails the bound because 8 - 5 = 3, and index 2 is
    // rejected if row 7 is of another kind. A kind that is absent leaves a distance of 0, so no
    // row is read.
    if (index < 0 || index >= rows.end() - first || first[index].type != type) {
        return kNoAchievement;
    }
    return first[index].value;
}

void GameModel::GPGS_AchivenmentCompare(AchievementType type, int current_value) {
    if (!IsSignedIn("GameManager::GPGS_AchivementCompare:: GPGS not logined",
                    "GameManager::GPGS_AchivementCompare:: GCIC not logined")) {
        return;
    }
    acv_value = NextAchievementValue(type);
    // One call climbs at most one step: at level 120 with 20 as the next value, only that
    // achievement is handled, and the following one waits for another call.
    if (acv_value != kNoAchievement && current_value >= acv_value) {
        GPGS_AchivementUpdate(type);
    }
}

void GameModel::GPGS_AchivementUpdate(AchievementType type) {
    const auto* ladder = std::ranges::find(kLadders, type, &Ladder::type);
    if (ladder == kLadders.end()) {
        Unlock("");
        return;
    }

    int& index = GameData.*ladder->index;
    // After the last step the stored index equals the number of steps. The clamp brings it back to
    // the last one, so the array access below stays in range; for four score steps, 4 becomes 3.
    index = std::clamp(index, 0, static_cast<int>(ladder->steps.size()) - 1);
    const std::string name = FormatText(ladder->namePattern, ladder->steps[index]);
    const std::optional<std::string> id = FindAchievementId(name);
    // Leaving before the index moves keeps the step open, so a later call tries the same
    // achievement again.
    if (!id) {
        Log::Warning("Achivement data is none: {}", name);
        return;
    }
    // With score index 1 the name was "AcquireScore_20000"; the index is now 2, and the next
    // threshold is the third score row of the table, or -1 if there is none.
    ++index;
    NextAchievementValue(type) = GPGS_AchievemenetNextValue(type, index);
    PlayerPrefsModel::SetInt(ladder->indexKey, index);
    Unlock(*id);
}

void GameModel::GPGS_LeaderBoardUpdate(int type, int value) {
    if (!IsSignedIn("GameManager::GPGS_LeaderBoardUpdate:: GPGS not logined",
                    "GameManager::GPGS_LeaderBoardUpdate:: GCIC not logined")) {
        return;
    }
    std::string name;
    switch (type) {
    case kHighScoreBoard:
        // The value is taken as the new best without a comparison, so the caller decides whether
        // it is one.
        GameData.MyBestScore = value;
        PlayerPrefsModel::SetInt("MyBestScore", value);
        name = "HighScore";
        break;
    case kHighLevelBoard:
        name = "HighLevel";
        break;
    case kHighAcquireStarBoard:
        name = "HighAcquireStar";
        break;
    default:
        // An unknown board leaves here, before a lookup without a name.
        return;
    }

    if (const auto* board = GpgsSetting->FindLeaderBoard(name); board && IsAndroid()) {
        GpgManager::Instance->ReportScore(board->GpgsId, value);
    }
    if (const auto* board = GameCenterSetting->FindLeaderBoard(name); board && IsIPhone()) {
        GameCenterManager::Instance->ReportScore(board->GameCenterId, value);
    }
}

// Returns a reference, because GPGS_AchivementUpdate assigns through it. The array must follow the
// numeric order of AchievementType; at() throws for a value beyond it.
int& GameModel::NextAchievementValue(AchievementType type) {
    const std::array byType{&AcvNextLevel, &AcvNextStar, &AcvNextCombo, &AcvNextScore};
    return *byType.at(ToInt(type));
}

// Returns nullopt only when the settings of the running platform lack the name. Elsewhere a value
// comes back, so the caller still advances the ladder.
std::optional<std::string> GameModel::FindAchievementId(const std::string& name) const {
    if (IsAndroid()) {
        const auto* achievement = GpgsSetting->FindAchievement(name);
        return achievement ? std::optional(achievement->GpgsId) : std::nullopt;
    }
    if (IsIPhone()) {
        const auto* achievement = GameCenterSetting->FindAchievement(name);
        return achievement ? std::optional(achievement->GameCenterId) : std::nullopt;
    }
    return "";
}

} // namespace palq
