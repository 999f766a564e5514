/*
 * Handles the Play Games sign-in and forwards achievements, scores and player details to the
 * service. LoginGPGS tries a silent sign-in first; if that fails, OnLogin falls back to the
 * interactive one, whose result is final. Both paths store the outcome, but OnLoginEvent hears
 * only the final one. The cloud save relies on this: it puts its continuation into OnLoginEvent
 * and then starts a sign-in.
 */
#include "game/platform/account/GpgManager.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "game/platform/account/ServiceReports.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

std::optional<std::string> OfPlayer(std::string GamePlayer::* detail) {
    const std::optional<GamePlayer> player = Services::PlayGames().Player();
    // Binds as (*player).*detail, so one function serves the id, the name and the image. The
    // player is asked for anew at each call.
    return player ? std::optional(*player.*detail) : std::nullopt;
}

} // namespace

void GpgManager::OnCreate() {
    Instance = this;
    InitializeGPGS();
}

void GpgManager::InitializeGPGS() {
    Log::Info("GPGS_Manager::InitializeGPGS");
    Services::PlayGames().Activate(true);
}

void GpgManager::LoginGPGS() {
    if (!std::exchange(initialized, true)) {
        InitializeGPGS();
    }
    Log::Info("GPGS_Manager::LoginGPGS");
    if (!Services::PlayGames().IsSignedIn()) {
        Services::PlayGames().SignInSilently({this, &GpgManager::OnLogin});
    }
}

// A silent failure is stored but not delivered, since a listener told of it would be emptied
// before the interactive attempt has its result.
void GpgManager::OnLogin(SignInStatus status) {
    const bool success = status == SignInStatus::Success;
    Log::Info("GPGS_Manager::OnLogin: GooglePlay login result: isSuccess: {}", BoolText(success));
    StoreOutcome(success);
    if (success) {
        DeliverOutcome();
    } else {
        ManuallyLoginGPGS();
    }
}

void GpgManager::ManuallyLoginGPGS() {
    Log::Info("GPGS_Manager::ManuallyLoginGPGS");
    Services::PlayGames().SignIn({this, &GpgManager::OnManuallyLogin});
}

void GpgManager::OnManuallyLogin(SignInStatus status) {
    Log::Info("GPGS_Manager::OnManuallyLogin: status is {}", status);
    StoreOutcome(status == SignInStatus::Success);
    DeliverOutcome();
}

void GpgManager::StoreOutcome(bool success) {
    logined = success;
    StoreLoginOutcome(success);
    // The player is looked up only for the log; a sign-in that yields no player still counts as a
    // success.
    if (const std::optional<GamePlayer> player = Services::PlayGames().Player(); success && player) {
        Log::Debug("GPGS_Manager::UpdateAccount: id: {}, name: {}, state: {}, underage: {}", player->id, player->name,
                   player->state, BoolText(player->underage));
    }
}

void GpgManager::DeliverOutcome() {
    // The list is swapped out before it runs, so a listener added during the call waits for the
    // next sign-in instead of being lost.
    std::exchange(OnLoginEvent, {})(logined);
}

std::optional<std::string> GpgManager::GetIDGPGS() const {
    return OfPlayer(&GamePlayer::id);
}

std::optional<std::string> GpgManager::GetNameGPGS() const {
    return OfPlayer(&GamePlayer::name);
}

std::optional<std::string> GpgManager::GetImageGPGS() const {
    return OfPlayer(&GamePlayer::image);
}

void GpgManager::ShowAchievementsUI() {
    Log::Info("GPGS_Manager::ShowAchievementsUI");
    Services::PlayGames().ShowAchievements();
}

void GpgManager::ShowLeaderboardUI() {
    Log::Info("GPGS_Manager::ShowLeaderboardUI");
    Services::PlayGames().ShowLeaderboards(std::nullopt);
}

void GpgManager::ShowLeaderBoardUI_One(const std::string& lb_id) {
    Services::PlayGames().ShowLeaderboards(lb_id);
}

void GpgManager::ReportProgress(const std::string& id, float value) {
    PostAchievementProgress(Services::PlayGames(), id, value);
}

void GpgManager::IncrementAchievement(const std::string& id, int step) {
    Services::PlayGames().IncrementAchievement(id, step, [](bool success) {
        Log::Info("{}", success ? "IncrementAchieve Success" : "IncrementAchieve Fail");
    });
}

void GpgManager::ReportScore(const std::string& id, std::int64_t value) {
    PostScore(Services::PlayGames(), id, value);
}

} // namespace palq
