/*
 * Sends the tournaments' reads and writes to the document store and turns the documents that come
 * back into records. Each public method builds a query or a record, hands it to the store with a
 * callback, and returns before the answer is there. Callback variants report a Result, with an
 * empty list, a null record or an empty id on failure; the future variants pass the same answers
 * through Settling, which turns failures into exceptions. The models keep no state between calls.
 */
#include "game/economy/TournamentModels.hpp"

#include "engine/core/Guid.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/TypeName.hpp"
#include "game/platform/account/UserIdentifier.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

using Snapshots = std::vector<DocumentSnapshot>;

void LogDocument(const DocumentSnapshot& document) {
    Log::Debug("Doc: Id: {} ", document.id);
}

// Keeps the store's order, which the ranking relies on. An exception from Record::Create ends the
// whole conversion, so there is no partly filled list.
template <class Record>
std::vector<Record> Convert(const Snapshots& documents) {
    std::vector<Record> records;
    for (const DocumentSnapshot& document : documents) {
        records.push_back(Record::Create(document));
        LogDocument(document);
    }
    return records;
}

template <class Result, class Record>
void AnswerWithList(const CallResult& call, const Snapshots& documents,
                    const Callback<Result, const std::vector<Record>&>& action) {
    if (!call.Succeeded()) {
        action(Result::Failure, {});
        return;
    }
    std::vector<Record> records;
    // Only the conversion is inside the try. The action runs after it, so an exception thrown by
    // the caller's own code is not logged here as a bad document.
    try {
        records = Convert<Record>(documents);
    } catch (const std::exception& error) {
        Log::Error("exception: {}, trace: {}", error.what(), TypeName(typeid(error)));
        return;
    }
    action(Result::Success, records);
}

/// A callback for the store that settles the future with what `read` makes of the answer, or with what it throws.
template <class Answer, class T, class Read>
Callback<const CallResult&, const Answer&> Settling(std::future<T>& future, Read read) {
    // A promise can be moved but not copied, so the callback holds it through a shared pointer,
    // which also keeps it alive after this function has returned.
    const auto promise = std::make_shared<std::promise<T>>();
    // The future is taken before the callback exists, so an answer can settle the promise at any
    // time from then on. The callback does not refer to the caller's variable, which may be moved
    // away.
    future = promise->get_future();
    return Unowned{[promise, read](const CallResult& call, const Answer& answer) {
        try {
            if (!call.Succeeded()) {
                // Thrown only to reach the catch below, so that a failed call and a failing `read`
                // settle the future in the same way.
                throw std::runtime_error(call.error);
            }
            promise->set_value(read(answer));
        } catch (const std::exception&) {
            promise->set_exception(std::current_exception());
        }
    }};
}

// NullRecord is named by the caller, while Result and Record follow from the action. Success means
// that the call succeeded; document.exists is tested only in ReadOneAsync.
template <class NullRecord, class Result, class Record>
void ReadOne(const std::string& id, Callback<Result, const Record&> action) {
    const auto answer = [action](const CallResult& call, const DocumentSnapshot& document) {
        if (call.Succeeded()) {
            LogDocument(document);
            action(Result::Success, Record::FromFields(document.fields));
        } else {
            action(Result::Failure, NullRecord{});
        }
    };
    Services::Documents().Get(Record::kCollection, id, Unowned{answer});
}

template <class Record>
std::future<Record> ReadOneAsync(const std::string& id, std::string whenMissing) {
    const auto read = [whenMissing](const DocumentSnapshot& document) {
        if (!document.exists) {
            // `read` runs inside Settling's try, so this reaches the caller when it gets the
            // future's value, not when it makes the call.
            throw std::runtime_error(whenMissing);
        }
        LogDocument(document);
        return Record::FromFields(document.fields);
    };
    std::future<Record> future;
    Services::Documents().Get(Record::kCollection, id, Settling<DocumentSnapshot>(future, read));
    return future;
}

// The trailing pack lets one callback serve both Set, which answers with the call's result alone,
// and Add, which also gives an id. The two texts are kept as pointers, so pass literals or other
// strings that outlive the call.
auto LoggingOutcome(const char* failure, const char* success) {
    return Unowned{[=](const CallResult& call, auto&&...) { Log::Info("{}", call.Succeeded() ? success : failure); }};
}

// Reads every document of the collection, without filter or limit, just to count them, so its cost
// grows with the collection.
void LogCount(const char* collection, const char* failure) {
    const auto log = [failure](const CallResult& call, const Snapshots& documents) {
        Log::Info("{}", call.Succeeded() ? fmt::format("Docs: count: {} ", documents.size()) : failure);
    };
    Services::Documents().Find({.collection = collection}, Unowned{log});
}

// With a limit of 1 the list holds one tournament at most. Only the stored State decides which one
// is current; the start and end dates are not looked at.
DocumentQuery CurrentTournamentQuery() {
    return {.collection = Tournament::kCollection,
            .filters = {{"State", std::string(Tournament::kInProgress)}},
            .limit = 1};
}

// Shared by the first page and the later ones: a page that starts after a given document only
// continues the ranking if filter and order are the same as before.
DocumentQuery RankingQuery(const std::string& tournamentId, int count) {
    return {.collection = TournamentChallenge::kCollection,
            .filters = {{"TournamentId", tournamentId}},
            .order = DocumentQuery::Order{"Score", true},
            .limit = count};
}

} // namespace

void UsersModel::GetUser(const std::string& userId, Callback<Result, const User&> action) const {
    ReadOne<NullUser>(userId, std::move(action));
}

std::future<User> UsersModel::GetUserAsync(const std::string& userId) const {
    return ReadOneAsync<User>(userId, fmt::format("Document is Not exist: User Id: {}", userId));
}

// The signed-in user's id is the document's key, so calling this again writes to the same
// document. The count is asked for without waiting for the write, so it need not include the new
// user.
void UsersModel::CreateUser() const {
    const User user{UserIdentifier::GetPseudoDeviceId()};
    Services::Documents().Set(User::kCollection, FirebaseManager::Instance().GetUserID(), user.ToFields(),
                              LoggingOutcome("Insert failed to users", "Insert succeed to user"));
    LogCount(User::kCollection, "Select failed to users");
}

void TournamentsModel::GetCurrentTournaments(Callback<Result, const std::vector<Tournament>&> action) const {
    const auto answer = [action](const CallResult& call, const Snapshots& documents) {
        AnswerWithList(call, documents, action);
    };
    Services::Documents().Find(CurrentTournamentQuery(), Unowned{answer});
}

// A document that does not fit its record makes this future throw, whereas the callback variant
// logs it and stays silent.
std::future<std::vector<Tournament>> TournamentsModel::GetCurrentTournamentsAsync() const {
    std::future<std::vector<Tournament>> future;
    Services::Documents().Find(CurrentTournamentQuery(), Settling<Snapshots>(future, &Convert<Tournament>));
    return future;
}

void TournamentsModel::CreateDummyTournaments(bool universalTime) const {
    const DateTime day = DateTime::Of(2022, 8, 30);
    // With universalTime the day starts at midnight UTC; otherwise local midnight is converted. At
    // UTC+9 that gives 29 August 15:00 UTC, and the end a day later, 30 August 15:00 UTC.
    const DateTime start = universalTime ? day : day.ToUniversalTime();
    Tournament tournament;
    tournament.StartDate = ToTimestamp(start);
    tournament.EndDate = ToTimestamp(start.AddDays(1));
    tournament.TournamentLevelId = "dummy-level";
    // This state is what CurrentTournamentQuery filters on, so the dummy can be found as current
    // although its dates are fixed.
    tournament.State = Tournament::kInProgress;
    Services::Documents().Add(Tournament::kCollection, tournament.ToDictionary(),
                              LoggingOutcome("Insert failed to tournaments", "Insert succeed to tournament"));
}

void TournamentChallengesModel::InsertChallenge(const TournamentChallenge& challenge,
                                                Callback<Result, const std::string&> result) const {
    const auto answer = [result](const CallResult& call, const std::string& id) {
        call.Succeeded() ? result(Result::Success, id) : result(Result::Failure, "");
    };
    Services::Documents().Add(TournamentChallenge::kCollection, challenge.ToDictionary(), Unowned{answer});
}

// Writes to the document named by DocumentId, so the challenge must carry the id of its stored
// document, such as the one InsertChallenge hands to its callback.
void TournamentChallengesModel::SetChallenge(const TournamentChallenge& challenge, Callback<Result> result) const {
    const auto answer = [result](const CallResult& call) {
        result(call.Succeeded() ? Result::Success : Result::Failure);
    };
    Services::Documents().Set(TournamentChallenge::kCollection, challenge.DocumentId, challenge.ToDictionary(),
                              Unowned{answer});
}

void TournamentChallengesModel::GetChallenges(const std::string& tournamentId, int count, ListAction action) const {
    GetSnapshot(RankingQuery(tournamentId, count), std::move(action));
}

void TournamentChallengesModel::GetChallengesAfter(const DocumentData& startAfter, const std::string& tournamentId,
                                                   int count, ListAction action) const {
    DocumentQuery query = RankingQuery(tournamentId, count);
    // The snapshot marks where the previous page ended, so startAfter has to be a record that
    // holds one, as the last row of a loaded page should.
    query.startAfter = startAfter.DocumentSnapshot.value();
    GetSnapshot(std::move(query), std::move(action));
}

// Answers with one challenge at most. A player who has none in this tournament gets Success with
// an empty list.
void TournamentChallengesModel::GetMyChallenges(const std::string& tournamentId, const std::string& userId,
                                                ListAction action) const {
    GetSnapshot({.collection = TournamentChallenge::kCollection,
                 .filters = {{"UserId", userId}, {"TournamentId", tournamentId}},
                 .limit = 1},
                std::move(action));
}

void TournamentChallengesModel::CreateTestChallenges(const std::string& tournamentId, int count) const {
    constexpr int kLowestScore = 100;
    constexpr int kScoreLimit = 10'000'000;
    for (int made = 0; made < count; ++made) {
        // New ids on every turn make each challenge a different player's, so the ranking fills
        // with separate rows. The writes are sent without waiting for one another.
        auto challenge = TournamentChallenge::Fresh(NewGuid(), NewGuid(), tournamentId);
        challenge.Score = Random::Range(kLowestScore, kScoreLimit);
        challenge.Results = {TournamentChallengeResult::MadeNow(0), TournamentChallengeResult::MadeNow(1)};
        Services::Documents().Add(TournamentChallenge::kCollection, challenge.ToDictionary(),
                                  LoggingOutcome("Insert failed to challenges", "Insert succeed to challenge"));
    }
}

// Common end of the three list reads. The callback captures the action and not the model, so the
// answer does not depend on the model still being there.
void TournamentChallengesModel::GetSnapshot(DocumentQuery query, ListAction action) {
    const auto answer = [action](const CallResult& call, const Snapshots& documents) {
        if (call.Succeeded()) {
            // Counted before the conversion, so the log shows how many documents came even if one
            // of them then fails to convert.
            Log::Debug("Docs: count: {} ", documents.size());
        }
        AnswerWithList(call, documents, action);
    };
    Services::Documents().Find(std::move(query), Unowned{answer});
}

void TournamentLevelModel::GetGetLevel(const std::string& levelId,
                                       Callback<Result, const TournamentLevel&> action) const {
    ReadOne<NullTournamentLevel>(levelId, std::move(action));
}

std::future<TournamentLevel> TournamentLevelModel::GetGetLevelsAsync(const std::string& levelId) const {
    return ReadOneAsync<TournamentLevel>(levelId,
                                         fmt::format("Document is Not exist: Tournament Level Id: {}", levelId));
}

// Add makes a new document on each call, unlike CreateUser, which writes to a fixed key.
void TournamentLevelModel::CreateLevels() const {
    Services::Documents().Add(TournamentLevel::kCollection, TournamentLevel{}.ToFields(),
                              LoggingOutcome("Insert failed to levels", "Insert succeed to level"));
    LogCount(TournamentLevel::kCollection, "Select failed to levels");
}

} // namespace palq
