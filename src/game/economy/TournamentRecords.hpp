#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.hpp"
#include "services/DocumentStore.hpp"

/// The documents that tournaments keep in the cloud.
namespace palq {

Timestamp ToTimestamp(DateTime utc);

/// A record that turns itself into a document's fields and back.
class DocumentData {
public:
    DocumentData() = default;
    explicit DocumentData(const palq::DocumentSnapshot& snapshot)
        : DocumentId(snapshot.id), DocumentSnapshot(snapshot) {}
    virtual ~DocumentData() = default;

    /// Empty until the record has been stored and read again.
    std::string DocumentId;
    /// What it was read from: the cursor for the page after it.
    std::optional<palq::DocumentSnapshot> DocumentSnapshot;

    /// Throws when a required field is missing or of another type.
    virtual void Load(const FieldMap& dictionary) = 0;
    virtual FieldMap ToDictionary() const = 0;
};

class Tournament : public DocumentData {
public:
    static constexpr const char* kCollection = "Tournaments";
    static constexpr const char* kInProgress = "InProgress";

    using DocumentData::DocumentData;
    static Tournament Create(const palq::DocumentSnapshot& snapshot);

    Timestamp StartDate;
    Timestamp EndDate;
    std::optional<std::string> TournamentLevelId;
    std::optional<std::string> State;

    void Load(const FieldMap& dictionary) override;
    FieldMap ToDictionary() const override;
};

/// One finished round of a challenge.
class TournamentChallengeResult : public DocumentData {
public:
    Timestamp Date;
    std::int64_t Score = 0;

    static TournamentChallengeResult MadeNow(std::int64_t score);

    void Load(const FieldMap& dictionary) override;
    FieldMap ToDictionary() const override;
};

/// One player's part in one tournament. Its score and rank are kept by whoever runs the tournament.
class TournamentChallenge : public DocumentData {
public:
    static constexpr const char* kCollection = "TournamentChallenges";
    static constexpr int MaxRound = 3;

    using DocumentData::DocumentData;
    static TournamentChallenge Create(const palq::DocumentSnapshot& snapshot);
    /// Without a score, and not yet stored.
    static TournamentChallenge Fresh(std::string userId, std::string deviceId, std::string tournamentId);

    std::optional<std::string> UserId;
    std::optional<std::string> DevicePseudoId;
    std::optional<std::string> TournamentId;
    std::optional<std::string> TournamentLevelId;
    std::int64_t Score = 0;
    std::int64_t Rank = 0;
    std::int64_t RankCount = 0;
    std::vector<TournamentChallengeResult> Results;

    void Load(const FieldMap& dictionary) override;
    FieldMap ToDictionary() const override;
};

struct TournamentLevel {
    static constexpr const char* kCollection = "TournamentLevels";

    /// A field that is missing or is no text reads as empty.
    static TournamentLevel FromFields(const FieldMap& fields);
    FieldMap ToFields() const { return {{"JsonString", JsonString}}; }

    std::string JsonString;
};

/// What stands for a level that could not be read.
struct NullTournamentLevel : TournamentLevel {};

} // namespace palq
