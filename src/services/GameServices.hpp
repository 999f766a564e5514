#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Callback.hpp"
#include "engine/core/Enum.hpp"

namespace palq {

PALQ_ENUM(SignInStatus, Success, InternalError, Canceled);

struct GamePlayer {
    std::string id;
    std::string name;
    /// The name of a sprite.
    std::string image;
    std::string state;
    bool underage = false;
};

/// A platform's player account, with its achievements and leaderboards.
class GameServices {
public:
    virtual ~GameServices() = default;

    virtual void Activate(bool debugLog) = 0;
    /// Empty until the player has signed in, in this run.
    virtual std::optional<GamePlayer> Player() const = 0;
    bool IsSignedIn() const { return Player().has_value(); }

    /// Never asks the player anything.
    virtual void SignInSilently(Callback<SignInStatus> done) = 0;
    virtual void SignIn(Callback<SignInStatus> done) = 0;
    /// A code with which the player can sign in to the cloud; empty when none could be had.
    virtual void RequestServerCode(bool forceRefresh, Callback<const std::string&> done) = 0;

    /// An achievement is unlocked at 100 percent.
    virtual void ReportProgress(const std::string& achievementId, double percent, Callback<bool> done) = 0;
    virtual void IncrementAchievement(const std::string& achievementId, int steps, Callback<bool> done) = 0;
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Callback<bool> done) = 0;

    virtual void ShowAchievements() = 0;
    /// All of them, or only the one that is named.
    virtual void ShowLeaderboards(const std::optional<std::string>& leaderboardId) = 0;
};

/// An open saved game.
struct SavedGame {
    std::string name;
    std::string description;
    double playedSeconds = 0;
};

/// The signed-in player's saved games.
class SavedGames {
public:
    virtual ~SavedGames() = default;

    /// Gives nothing when it fails. A name that is new opens an empty game; of two versions, the newer is taken.
    virtual void Open(const std::string& name, Callback<const std::optional<SavedGame>&> done) = 0;
    /// Stores the bytes together with the game's description and played time.
    virtual void Commit(const SavedGame& game, std::string bytes, Callback<bool> done) = 0;
    virtual void Read(const SavedGame& game, Callback<bool, const std::string&> done) = 0;
};

} // namespace palq
