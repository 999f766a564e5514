/*
 * Keeps one tournament in progress in the local document store. Tournaments found in progress are
 * checked against the clock; expired ones are marked finished, and the first that still has time
 * left ends the work. If none has, a new tournament is written, followed by its rivals.
 */
#include "scenes/economy/LocalTournaments.hpp"

#include <array>

#include "engine/core/Statics.hpp"
#include "game/economy/TournamentRecords.hpp"
#include "services/local/LocalServices.hpp"

namespace palq {
namespace {

constexpr int kTournamentDays = 3;
constexpr std::array kFlavours{"Minty", "Fudgy", "Zesty", "Nutty",  "Sugary",
                               "Fizzy", "Jammy", "Malty", "Toasty", "Frosty"};
constexpr std::array kSweets{"Muffin", "Waffle", "Truffle", "Donut", "Cupcake"};
// Ten flavours times five sweets give 50 names, one for each rival.
constexpr int kRivals = kFlavours.size() * kSweets.size();

/// The rivals' documents are reused, so the store does not grow from one tournament to the next.
void WriteRivals(LocalDocumentStore& store, const Tournament& tournament) {
    constexpr int kScoreStep = 4'870;
    constexpr int kRivalsPerTie = 10;
    // Has no factor in common with the number of names, so it comes to each of them once.
    constexpr int kNameStride = 13;
    for (int place = 0; place < kRivals; ++place) {
        // The start time shifts the names from one tournament to the next. Name 27 splits into
        // flavour 7 and sweet 2, "Malty Truffle Bot".
        const auto name = static_cast<std::size_t>((tournament.StartDate.seconds + place * kNameStride) % kRivals);
        const std::string id = fmt::format("rival-{:02}", place);
        auto rival = TournamentChallenge::Fresh(
            fmt::format("{} {} Bot", kFlavours.at(name % kFlavours.size()), kSweets.at(name / kFlavours.size())), id,
            tournament.DocumentId);
        // The integer division makes ties: places 9 and 10 both get 41 steps, or 199,670 points,
        // yet rank 10th and 11th. The top score is 243,500 and the last 24,350.
        rival.Score = (kRivals - place + place / kRivalsPerTie) * kScoreStep;
        rival.Rank = place + 1;
        rival.RankCount = kRivals;
        store.WriteNow(TournamentChallenge::kCollection, id, rival.ToDictionary());
    }
}

} // namespace

void KeepLocalTournamentRunning() {
    LocalDocumentStore& store = PerRun<LocalServices>().documents;
    const DateTime now = DateTime::UtcNow();
    const DocumentQuery running{.collection = Tournament::kCollection,
                                .filters = {{"State", std::string(Tournament::kInProgress)}}};
    for (const DocumentSnapshot& document : store.FindNow(running)) {
        Tournament tournament = Tournament::Create(document);
        // A tournament that ends in this very second already counts as over.
        if (tournament.EndDate > ToTimestamp(now)) {
            return;
        }
        tournament.State = "Finished";
        store.WriteNow(Tournament::kCollection, document.id, tournament.ToDictionary());
    }

    Tournament tournament;
    tournament.StartDate = ToTimestamp(now);
    tournament.EndDate = ToTimestamp(now.AddDays(kTournamentDays));
    tournament.State = Tournament::kInProgress;
    // Must be set before WriteRivals, which copies the id into each rival.
    tournament.DocumentId = fmt::format("tournament-{}", tournament.StartDate.seconds);
    store.WriteNow(Tournament::kCollection, tournament.DocumentId, tournament.ToDictionary());
    WriteRivals(store, tournament);
}

} // namespace palq
