#pragma once

#include "game/economy/TournamentRecords.hpp"
#include "messaging/Events.hpp"

/// The variables and the event through which the tournament's view-model and its popup talk.
namespace palq {

class TournamentVariable : public BaseVariable<Tournament> {};
class TournamentChallengeVariable : public BaseVariable<TournamentChallenge> {};
class TournamentChallengesVariable : public BaseVariable<std::vector<TournamentChallenge>> {};

/// Asks for the page of the ranking after that challenge.
class NextRanksEvent : public BaseEvent<std::optional<TournamentChallenge>> {};

} // namespace palq
