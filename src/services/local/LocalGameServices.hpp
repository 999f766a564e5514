#pragma once

#include <vector>

#include "services/GameServices.hpp"

namespace palq {

/// One local player's account, with a plain screen for the achievements and one for the best scores.
class LocalGameServices final : public GameServices, public Referable {
public:
    static constexpr const char* kPlayerName = "Player";

    struct Entry {
        std::string id;
        std::string title;
        /// When given, the title is instead the local text of that key, with `number` in its place.
        std::string textKey;
        std::int64_t number = 0;
    };

    /// `platformName` keeps its data apart from another platform's.
    explicit LocalGameServices(std::string platformName) : platform(std::move(platformName)) {}

    // Set by the scene: what the two screens list.
    std::vector<Entry> achievements;
    std::vector<Entry> leaderboards;

    /// In percent.
    double Progress(const std::string& achievementId) const;
    std::optional<std::int64_t> BestScore(const std::string& leaderboardId) const;

    void Activate(bool debugLog) override { tracing = debugLog; }
    std::optional<GamePlayer> Player() const override { return player; }
    void SignInSilently(Callback<SignInStatus> done) override;
    void SignIn(Callback<SignInStatus> done) override;
    void RequestServerCode(bool forceRefresh, Callback<const std::string&> done) override;

    void ReportProgress(const std::string& achievementId, double percent, Callback<bool> done) override;
    /// Each step is one percent.
    void IncrementAchievement(const std::string& achievementId, int steps, Callback<bool> done) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Callback<bool> done) override;

    void ShowAchievements() override;
    void ShowLeaderboards(const std::optional<std::string>& leaderboardId) override;

private:
    std::string Key(std::string_view kind, std::string_view id = {}) const;
    bool IsReached() const;
    void CompleteSignIn(SignInStatus status, const Callback<SignInStatus>& done);

    std::string platform;
    std::optional<GamePlayer> player;
    bool tracing = false;
};

} // namespace palq
