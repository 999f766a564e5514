#pragma once

#include <future>

#include "engine/core/Asset.hpp"
#include "engine/core/Callback.hpp"
#include "game/economy/TournamentRecords.hpp"
#include "game/platform/account/User.hpp"

/// The tournaments' calls to the document store. Every answer comes in a later frame, so a routine waits for a future
/// with `Until` and never blocks on it. A list with a document that does not fit its record is logged as an error, and
/// its callback is never called.
namespace palq {

class UsersModel : public Asset {
public:
    enum class Result { Success, Failure };

    void GetUser(const std::string& userId, Callback<Result, const User&> action) const;
    /// Fails for a user without a document, too.
    std::future<User> GetUserAsync(const std::string& userId) const;
    /// For developers: writes the signed-in user's document.
    void CreateUser() const;
};

class TournamentsModel : public Asset {
public:
    enum class Result { Success, Failure };

    void GetCurrentTournaments(Callback<Result, const std::vector<Tournament>&> action) const;
    std::future<std::vector<Tournament>> GetCurrentTournamentsAsync() const;
    /// For developers.
    void CreateDummyTournaments(bool universalTime) const;
};

class TournamentChallengesModel : public Asset {
public:
    enum class Result { Success, Failure };
    using ListAction = Callback<Result, const std::vector<TournamentChallenge>&>;

    /// `result` is given the new document's id.
    void InsertChallenge(const TournamentChallenge& challenge, Callback<Result, const std::string&> result) const;
    void SetChallenge(const TournamentChallenge& challenge, Callback<Result> result) const;
    /// Pages of the ranking, from the highest score down.
    void GetChallenges(const std::string& tournamentId, int count, ListAction action) const;
    void GetChallengesAfter(const DocumentData& startAfter, const std::string& tournamentId, int count,
                            ListAction action) const;
    void GetMyChallenges(const std::string& tournamentId, const std::string& userId, ListAction action) const;
    /// For developers.
    void CreateTestChallenges(const std::string& tournamentId, int count) const;

private:
    static void GetSnapshot(DocumentQuery query, ListAction action);
};

class TournamentLevelModel {
public:
    enum class Result { Success, Failure };

    void GetGetLevel(const std::string& levelId, Callback<Result, const TournamentLevel&> action) const;
    /// Fails for a level without a document, too.
    std::future<TournamentLevel> GetGetLevelsAsync(const std::string& levelId) const;
    /// For developers: adds an empty level.
    void CreateLevels() const;
};

} // namespace palq
