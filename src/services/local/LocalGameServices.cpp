/*
 * Keeps a player's progress and best scores as service records under keys that begin with the
 * platform's name, and shows them in sheets. CompleteSignIn is where the player is set, and the
 * reports store nothing unless someone is signed in. Whether a call succeeds is decided when it is
 * made, while its answer goes through Switchboard::Answer. The two screens need only the sign-in,
 * so they open even when the switchboard makes reports fail.
 */
#include "services/local/LocalGameServices.hpp"

#include "engine/core/Guid.hpp"
#include "engine/core/Strings.hpp"
#include "services/local/LocalRecords.hpp"
#include "services/local/LocalTexts.hpp"
#include "services/local/Sheet.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {
namespace {

constexpr LocalService kService = LocalService::GameServices;
constexpr double kUnlocked = 100;

SignInStatus InteractiveStatus() {
    const CallResult result = Switchboard::ResultOf(kService);
    if (result.Succeeded()) {
        return SignInStatus::Success;
    }
    // Whatever failed without being cancelled becomes InternalError.
    return result.Cancelled() ? SignInStatus::Canceled : SignInStatus::InternalError;
}

/// `name` names the sheet and its button.
void ShowList(const std::string& name, std::string_view titleKey, const std::vector<Sheet::Row>& rows) {
    Sheet& sheet = Sheet::Open(name + "Sheet", LocalText("account.mark"));
    sheet.AddText(LocalText(titleKey), Sheet::Look::Title);
    sheet.AddRows(rows);
    sheet.SetChoices({{name + "Close", LocalText("close")}});
}

std::string TitleOf(const LocalGameServices::Entry& entry) {
    return entry.textKey.empty() ? entry.title : LocalText(entry.textKey, GroupThousands(entry.number));
}

} // namespace

// For the platform "play-games", the kind "score" and the id "weekly", the key is
// "play-games/score/weekly". With no id it ends in a slash, as the player's key does.
std::string LocalGameServices::Key(std::string_view kind, std::string_view id) const {
    return fmt::format("{}/{}/{}", platform, kind, id);
}

bool LocalGameServices::IsReached() const {
    return IsSignedIn() && Switchboard::ResultOf(kService).Succeeded();
}

double LocalGameServices::Progress(const std::string& achievementId) const {
    return LoadServiceRecord<double>(Key("achievement", achievementId)).value_or(0);
}

std::optional<std::int64_t> LocalGameServices::BestScore(const std::string& leaderboardId) const {
    return LoadServiceRecord<std::int64_t>(Key("score", leaderboardId));
}

void LocalGameServices::SignInSilently(Callback<SignInStatus> done) {
    // Under Manual the silent attempt ends as Canceled, so the player has to come in through
    // SignIn.
    const bool needsPlayer = Switchboard::Get(kService) == Outcome::Manual;
    const SignInStatus status = needsPlayer ? SignInStatus::Canceled : InteractiveStatus();
    Switchboard::Answer(kService, {this, [this, status, done] { CompleteSignIn(status, done); }});
}

void LocalGameServices::SignIn(Callback<SignInStatus> done) {
    // The status is captured now, so a switch changed while the answer waits does not alter it.
    Switchboard::Answer(kService, {this, [this, status = InteractiveStatus(), done] { CompleteSignIn(status, done); }});
}

void LocalGameServices::CompleteSignIn(SignInStatus status, const Callback<SignInStatus>& done) {
    if (tracing) {
        Log::Debug("The sign-in to {} has ended: {}", platform, status);
    }
    // A failed attempt leaves an earlier player in place.
    if (status == SignInStatus::Success) {
        const std::string key = Key("player");
        // The id is made at the first success and then kept, so later sign-ins give the same
        // player.
        if (!ServiceValues().Has(key)) {
            ServiceValues().Set(key, NewGuid());
        }
        player = {.id = *ServiceValues().Get(key), .name = kPlayerName, .image = "glyph-account", .state = "Online"};
    }
    // Comes last, so the callback already finds the player set.
    done(status);
}

// Each request that succeeds gives a new code, so forceRefresh has nothing to change. An empty
// code tells of failure.
void LocalGameServices::RequestServerCode(bool /*forceRefresh*/, Callback<const std::string&> done) {
    Switchboard::Answer(kService, std::move(done), IsReached() ? NewGuid() : "");
}

void LocalGameServices::ReportProgress(const std::string& achievementId, double percent, Callback<bool> done) {
    // Stored progress rises and stops at 100: with 40 stored, a report of 30 changes nothing and
    // one of 130 stores 100. A report that changes nothing still answers true while the service is
    // reached.
    if (IsReached() && percent > Progress(achievementId)) {
        SaveServiceRecord(Key("achievement", achievementId), std::min(percent, kUnlocked));
    }
    Switchboard::Answer(kService, std::move(done), IsReached());
}

void LocalGameServices::IncrementAchievement(const std::string& achievementId, int steps, Callback<bool> done) {
    // With 30 stored, 5 steps report 35. Zero or negative steps do not pass the check in
    // ReportProgress and change nothing.
    ReportProgress(achievementId, Progress(achievementId) + steps, std::move(done));
}

void LocalGameServices::ReportScore(const std::string& leaderboardId, std::int64_t score, Callback<bool> done) {
    if (IsReached()) {
        // A first score is its own best. After that the higher one stays: with 900 stored, 700
        // leaves 900.
        SaveServiceRecord(Key("score", leaderboardId), std::max(score, BestScore(leaderboardId).value_or(score)));
    }
    Switchboard::Answer(kService, std::move(done), IsReached());
}

void LocalGameServices::ShowAchievements() {
    if (!IsSignedIn()) {
        return;
    }
    std::vector<Sheet::Row> rows;
    for (const Entry& entry : achievements) {
        const double percent = Progress(entry.id);
        // Rounded down, so 99.6 shows as 99% and a full 100% is not shown before the achievement
        // is unlocked.
        const std::string state = percent > 0 ? fmt::format("{}%", FloorToInt(percent)) : LocalText("account.locked");
        rows.push_back(
            {TitleOf(entry), percent >= kUnlocked ? LocalText("account.unlocked") : state, percent >= kUnlocked});
    }
    ShowList("Achievements", "account.achievements", rows);
}

void LocalGameServices::ShowLeaderboards(const std::optional<std::string>& leaderboardId) {
    if (!IsSignedIn()) {
        return;
    }
    std::vector<Sheet::Row> rows;
    for (const Entry& entry : leaderboards) {
        // Without an id, value_or compares each entry with itself, so all are listed. An id that
        // no entry has gives an empty sheet.
        if (leaderboardId.value_or(entry.id) == entry.id) {
            const std::optional<std::int64_t> best = BestScore(entry.id);
            rows.push_back(
                {TitleOf(entry), best ? GroupThousands(*best) : LocalText("account.noScore"), best.has_value()});
        }
    }
    ShowList("Leaderboards", "account.leaderboards", rows);
}

} // namespace palq
