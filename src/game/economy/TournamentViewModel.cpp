/*
 * Turns the popup's commands into requests to the store and the answers into variables. Start asks
 * for the running tournaments, and the first one found leads to requests for the player's
 * challenge and the first ranking page. Answers to page requests can outlive the ranking they were
 * asked for, so each remembers rankingNumber and is dropped if that has moved on. Tournament must
 * be set before anything that calls TournamentId(), which reads the id from it.
 */
#include "game/economy/TournamentViewModel.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/TypeName.hpp"
#include "game/platform/account/UserIdentifier.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"

namespace palq {

void TournamentViewModel::OnCreate() {
    constexpr int kTestRanks = 50;
    StartCommand->RegisterListener({this, &TournamentViewModel::Start});
    EndCommand->RegisterListener({this, &TournamentViewModel::End});
    SetVisibleCommand->RegisterListener({this, [this](bool visible) { Visibility->SetValue(visible); }});
    InsertChallengeCommand->RegisterListener({this, &TournamentViewModel::InsertChallenge});
    InsertChallengeResultCommand->RegisterListener({this, &TournamentViewModel::InsertChallengeResult});
    // The lambda reads the tournament's id when the command is raised; at registration no
    // tournament has been loaded by this class yet.
    SetupTestRanksCommand->RegisterListener(
        {this, [this] { TournamentChallengesModel->CreateTestChallenges(TournamentId(), kTestRanks); }});
    LoadInitialPageCommand->RegisterListener({this, &TournamentViewModel::LoadInitialPage});
    LoadNextPageCommand->RegisterListener({this, &TournamentViewModel::LoadNextPage});
}

void TournamentViewModel::Start() {
    Log::Debug("TournamentViewModel::StartCommand");
    // Pages still on their way from an earlier start become stale here, before the new tournament
    // is known.
    ++rankingNumber;
    Visibility->SetValue(true);
    try {
        TournamentsModel->GetCurrentTournaments({this, &TournamentViewModel::OnTournaments});
    } catch (const std::exception& error) {
        Log::Error("exception: {}, trace: {}", error.what(), TypeName(typeid(error)));
    }
}

void TournamentViewModel::End() const {
    Log::Debug("TournamentViewModel::EndCommand");
    Visibility->SetValue(false);
}

void TournamentViewModel::OnTournaments(palq::TournamentsModel::Result result,
                                        const std::vector<palq::Tournament>& running) {
    if (result == palq::TournamentsModel::Result::Failure) {
        Log::Info("TournamentViewModel::LoadTournaments: Fail");
    } else if (running.empty()) {
        Log::Info("TournamentViewModel::LoadTournaments: Tournament list is 0");
    } else {
        // Set before the two loads below, because both take their tournament from this variable.
        Tournament->SetValue(running.front());
        TournamentEndTime->SetValue(running.front().EndDate.seconds);
        LoadMyChallenge();
        LoadInitialPage();
    }
}

void TournamentViewModel::LoadMyChallenge() {
    const std::string user = FirebaseManager::Instance().GetUserID();
    // The user and the tournament are copied at the time of asking, so a fresh challenge names the
    // tournament that was asked about even if Tournament has changed before the answer arrives.
    const auto answer = [this, user, tournament = TournamentId()](Result result, const Challenges& mine) {
        if (result == Result::Failure) {
            Log::Info("The player's challenge could not be read");
            return;
        }
        MyChallenge->SetValue(mine.empty()
                                  ? TournamentChallenge::Fresh(user, UserIdentifier::GetPseudoDeviceId(), tournament)
                                  : mine.front());
        Log::Debug("The challenge of {} has the score {}", user, MyChallenge->Value().Score);
    };
    TournamentChallengesModel->GetMyChallenges(TournamentId(), user, {this, answer});
}

void TournamentViewModel::LoadInitialPage() {
    ++rankingNumber;
    // Forgetting the cursor lets the page after the same challenge be asked for again in the new
    // ranking.
    pageCursor.clear();
    TournamentChallengesModel->GetChallenges(TournamentId(), RankCountPerPage->Value(), AwaitPage(InitialRanks));
}

void TournamentViewModel::LoadNextPage(const std::optional<TournamentChallenge>& after) {
    // Ignores a request without a challenge, one made while a page is awaited, and a repeat for
    // the challenge last asked about, so that repeated events do not fetch the same page twice.
    if (!after || awaitingPage || after->DocumentId == pageCursor) {
        return;
    }
    pageCursor = after->DocumentId;
    TournamentChallengesModel->GetChallengesAfter(*after, TournamentId(), RankCountPerPage->Value(),
                                                  AwaitPage(LoadedRanks));
}

// Also marks a page as awaited. It is evaluated as an argument, so the flag is already up when the
// model is called, and an answer arriving during that call would lower it properly.
TournamentChallengesModel::ListAction TournamentViewModel::AwaitPage(Ref<TournamentChallengesVariable> page) {
    awaitingPage = true;
    return {this, [this, page, askedIn = rankingNumber](Result result, const Challenges& challenges) {
                // A stale answer returns before touching awaitingPage: once LoadInitialPage has
                // begun anew, the flag belongs to the newer request. For example, an answer asked
                // for under number 2 does nothing when the number is 3.
                if (askedIn != rankingNumber) {
                    return;
                }
                awaitingPage = false;
                if (result == Result::Success) {
                    page->SetValue(challenges);
                } else {
                    Log::Info("A page of the ranking could not be read");
                    // Without this, asking again for the page that failed would be taken for a
                    // repeat and ignored.
                    pageCursor.clear();
                }
            }};
}

void TournamentViewModel::InsertChallenge() {
    const TournamentChallenge& mine = MyChallenge->Value();
    const std::pair entry(mine.UserId.value_or(""), mine.TournamentId.value_or(""));
    const bool loaded = !entry.first.empty() && entry.second == TournamentId();
    // The insertion into the set comes last, so a pair is remembered only when the other tests
    // have passed. It fails for a pair already sent, which stops a second document while
    // MyChallenge still has an empty DocumentId.
    if (!loaded || !mine.DocumentId.empty() || !inserted.insert(entry).second) {
        return;
    }
    const auto answer = [this, entry](Result result, const std::string& /*id*/) {
        if (result == Result::Failure) {
            // Forgetting the pair after a failure allows another attempt.
            inserted.erase(entry);
        }
    };
    TournamentChallengesModel->InsertChallenge(mine, {this, answer});
}

void TournamentViewModel::InsertChallengeResult() const {
    constexpr int kTestScore = 1234;
    TournamentChallenge& mine = MyChallenge->Value();
    // Only a challenge that has a document can be updated. With two rounds the third is still
    // added; with three nothing happens.
    if (!mine.DocumentId.empty() && std::ssize(mine.Results) < TournamentChallenge::MaxRound) {
        mine.Results.push_back(TournamentChallengeResult::MadeNow(kTestScore));
        TournamentChallengesModel->SetChallenge(mine, {});
    }
}

} // namespace palq
