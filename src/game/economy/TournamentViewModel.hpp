#pragma once

#include <set>

#include "engine/scene/Component.hpp"
#include "game/economy/TournamentModels.hpp"
#include "game/economy/TournamentVariables.hpp"

namespace palq {

/// Loads the running tournament, the player's challenge in it and the ranking, page by page. A failure of the store is
/// only logged, and leaves the variables as they were.
class TournamentViewModel : public Component {
public:
    Ref<BoolVariable> Visibility;
    Ref<TournamentVariable> Tournament;
    /// In Unix seconds.
    Ref<LongVariable> TournamentEndTime;
    Ref<TournamentChallengeVariable> MyChallenge;
    Ref<TournamentChallengesVariable> InitialRanks;
    /// The latest page after the first.
    Ref<TournamentChallengesVariable> LoadedRanks;
    Ref<IntegerVariable> RankCountPerPage;
    Ref<GameEvent> StartCommand;
    Ref<GameEvent> EndCommand;
    /// Stores the player's challenge, unless it has a document already.
    Ref<GameEvent> InsertChallengeCommand;
    /// These two are for developers.
    Ref<GameEvent> InsertChallengeResultCommand;
    Ref<GameEvent> SetupTestRanksCommand;
    Ref<BoolEvent> SetVisibleCommand;
    Ref<GameEvent> LoadInitialPageCommand;
    Ref<NextRanksEvent> LoadNextPageCommand;
    Ref<palq::TournamentsModel> TournamentsModel;
    Ref<palq::TournamentChallengesModel> TournamentChallengesModel;

private:
    using Result = palq::TournamentChallengesModel::Result;
    using Challenges = std::vector<TournamentChallenge>;

    void OnCreate() override;
    void Start();
    void End() const;
    void OnTournaments(palq::TournamentsModel::Result result, const std::vector<palq::Tournament>& running);
    void LoadMyChallenge();
    void LoadInitialPage();
    void LoadNextPage(const std::optional<TournamentChallenge>& after);
    /// The answer to a request for a page, which is dropped once the ranking has been begun anew.
    palq::TournamentChallengesModel::ListAction AwaitPage(Ref<TournamentChallengesVariable> page);
    void InsertChallenge();
    void InsertChallengeResult() const;
    const std::string& TournamentId() const { return Tournament->Value().DocumentId; }

    int rankingNumber = 0;
    bool awaitingPage = false;
    /// The challenge after which a page was last asked for.
    std::string pageCursor;
    /// The user and the tournament of each challenge that has been sent to the store.
    std::set<std::pair<std::string, std::string>> inserted;
};

} // namespace palq
