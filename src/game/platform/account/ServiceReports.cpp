/*
 * Sends achievement progress and scores to whichever game service it is given, logs each result,
 * and stores the sign-in outcome in the preferences.
 */
#include "game/platform/account/ServiceReports.hpp"

#include "engine/core/Log.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "services/GameServices.hpp"

namespace palq {

void PostAchievementProgress(GameServices& service, const std::string& id, float percent) {
    service.ReportProgress(id, percent, [](bool success) {
        Log::Info("{}", success ? "AchieveProgress Success" : "AchieveProgress Fail");
    });
}

void PostScore(GameServices& service, const std::string& id, std::int64_t score) {
    // Holds its own copy of the id, since the answer may come after the caller's string is gone.
    const auto logOutcome = [id](bool success) {
        Log::Info("{}{}", success ? "ReportScore Success : " : "ReportScore Fail : ", id);
    };
    service.ReportScore(id, score, Unowned{logOutcome});
}

void StoreLoginOutcome(bool signedIn) {
    PlayerPrefsModel::SetBool("Login", signedIn);
}

} // namespace palq
