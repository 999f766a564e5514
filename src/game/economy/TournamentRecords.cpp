/*
 * Translates tournament documents between the store's field maps and typed records. Reading goes
 * from a snapshot through Loaded, which builds the record and then calls its Load; writing goes
 * back through ToDictionary under the same field names. The helpers at the top decide how strict a
 * field is: they either throw std::runtime_error or let a null or a wrong type pass as no value. A
 * name changed in one direction has to change in the other, or records written here can no longer
 * be read.
 */
#include "game/economy/TournamentRecords.hpp"

#include <stdexcept>

namespace palq {
namespace {

const FieldValue& Field(const FieldMap& fields, const std::string& name) {
    const auto found = fields.find(name);
    if (found == fields.end()) {
        throw std::runtime_error(fmt::format("The field {} is missing", name));
    }
    return found->second;
}

// The name only feeds the error text, since the value has already been looked up; that lets the
// elements of an array be checked under the name of their array.
template <class T>
const T& As(const FieldValue& value, const std::string& name) {
    const T* held = value.GetIf<T>();
    if (!held) {
        throw std::runtime_error(fmt::format("The field {} has the wrong type", name));
    }
    return *held;
}

template <class T>
T Required(const FieldMap& fields, const std::string& name) {
    return As<T>(Field(fields, name), name);
}

// Null becomes nullopt, but a missing field or a value that is neither null nor text still throws.
std::optional<std::string> TextOrNull(const FieldMap& fields, const std::string& name) {
    return Field(fields, name).IsNull() ? std::nullopt : std::optional(Required<std::string>(fields, name));
}

// Null and values of another type become nullopt without an error. A missing field still throws,
// because the lookup goes through Field.
std::optional<std::string> TextOrAnything(const FieldMap& fields, const std::string& name) {
    const auto* text = Field(fields, name).GetIf<std::string>();
    return text ? std::optional(*text) : std::nullopt;
}

// No text is written as a null field instead of being left out, because both text readers above
// throw when the name is absent.
FieldValue ToField(const std::optional<std::string>& text) {
    return text ? FieldValue(*text) : FieldValue();
}

// A base constructor cannot reach the derived Load, so the record is first built from the
// snapshot, which sets its DocumentId, and filled afterwards.
template <class Record>
Record Loaded(const DocumentSnapshot& snapshot) {
    Record record(snapshot);
    record.Load(snapshot.fields);
    return record;
}

} // namespace

Timestamp ToTimestamp(DateTime utc) {
    constexpr int kNanosecondsPerTick = 100;
    const std::int64_t ticks = (utc - DateTime::UnixEpoch()).ticks;
    // With 100 ns to a tick, a second has 10,000,000 ticks: 15,000,000 ticks after the epoch give
    // 1 second and 5,000,000 * 100 = 500,000,000 ns. Taking the remainder before multiplying keeps
    // the nanoseconds below a billion, which fits 32 bits.
    return {ticks / TimeSpan::kTicksPerSecond,
            static_cast<std::int32_t>(ticks % TimeSpan::kTicksPerSecond * kNanosecondsPerTick)};
}

Tournament Tournament::Create(const palq::DocumentSnapshot& snapshot) {
    return Loaded<Tournament>(snapshot);
}

void Tournament::Load(const FieldMap& dictionary) {
    StartDate = Required<Timestamp>(dictionary, "StartDate");
    EndDate = Required<Timestamp>(dictionary, "EndDate");
    // A document without this field is accepted and leaves the member as it was; TextOrNull alone
    // would throw.
    if (dictionary.contains("TournamentLevelId")) {
        TournamentLevelId = TextOrNull(dictionary, "TournamentLevelId");
    }
    State = TextOrNull(dictionary, "State");
}

FieldMap Tournament::ToDictionary() const {
    return {{"StartDate", StartDate},
            {"EndDate", EndDate},
            {"TournamentLevelId", ToField(TournamentLevelId)},
            {"State", ToField(State)}};
}

TournamentChallengeResult TournamentChallengeResult::MadeNow(std::int64_t score) {
    TournamentChallengeResult result;
    result.Date = ToTimestamp(DateTime::UtcNow());
    result.Score = score;
    return result;
}

void TournamentChallengeResult::Load(const FieldMap& dictionary) {
    Date = Required<Timestamp>(dictionary, "Date");
    Score = Required<std::int64_t>(dictionary, "Score");
}

FieldMap TournamentChallengeResult::ToDictionary() const {
    return {{"Date", Date}, {"Score", Score}};
}

TournamentChallenge TournamentChallenge::Create(const palq::DocumentSnapshot& snapshot) {
    return Loaded<TournamentChallenge>(snapshot);
}

TournamentChallenge TournamentChallenge::Fresh(std::string userId, std::string deviceId, std::string tournamentId) {
    TournamentChallenge challenge;
    challenge.UserId = std::move(userId);
    challenge.DevicePseudoId = std::move(deviceId);
    challenge.TournamentId = std::move(tournamentId);
    // Set to empty text, not left unset, so ToField writes a text field here and not null.
    // DocumentId stays empty too, which is how InsertChallenge in the view-model recognises a
    // challenge that has no document.
    challenge.TournamentLevelId = "";
    return challenge;
}

void TournamentChallenge::Load(const FieldMap& dictionary) {
    UserId = TextOrAnything(dictionary, "UserId");
    DevicePseudoId = TextOrAnything(dictionary, "DevicePseudoId");
    TournamentId = TextOrAnything(dictionary, "TournamentId");
    TournamentLevelId = TextOrAnything(dictionary, "TournamentLevelId");
    Score = Required<std::int64_t>(dictionary, "Score");
    Rank = Required<std::int64_t>(dictionary, "Rank");
    RankCount = Required<std::int64_t>(dictionary, "RankCount");
    // Rounds are appended, so the record must start without any, as a newly built one does. An
    // element that is not a map throws.
    for (const FieldValue& element : Required<FieldArray>(dictionary, "Results")) {
        Results.emplace_back().Load(As<FieldMap>(element, "Results"));
    }
}

FieldMap TournamentChallenge::ToDictionary() const {
    FieldArray results;
    for (const TournamentChallengeResult& result : Results) {
        results.emplace_back(result.ToDictionary());
    }
    return {{"UserId", ToField(UserId)},
            {"DevicePseudoId", ToField(DevicePseudoId)},
            {"TournamentId", ToField(TournamentId)},
            {"TournamentLevelId", ToField(TournamentLevelId)},
            {"Score", Score},
            {"Rank", Rank},
            {"RankCount", RankCount},
            {"Results", std::move(results)}};
}

TournamentLevel TournamentLevel::FromFields(const FieldMap& fields) {
    // The presence test comes first because TextOrAnything throws on a missing field; value_or
    // then covers null and other types.
    return {fields.contains("JsonString") ? TextOrAnything(fields, "JsonString").value_or("") : ""};
}

} // namespace palq
