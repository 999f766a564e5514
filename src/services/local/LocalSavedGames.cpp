/*
 * Stores each saved game as two records under its name, the raw bytes and the details. Open reads
 * only the details, while the bytes move in Commit and Read. Each call needs a signed-in account,
 * and still answers when it can do nothing.
 */
#include "services/local/LocalSavedGames.hpp"

#include "services/local/LocalRecords.hpp"
#include "services/local/Switchboard.hpp"

namespace palq {
namespace {

constexpr LocalService kService = LocalService::SavedGames;

// Each is followed by the name of a saved game.
constexpr const char* kBytes = "saved-games/bytes/";
constexpr const char* kDetails = "saved-games/details/";

struct Details {
    std::string description;
    double playedSeconds = 0;

    PALQ_JSON_FIELDS(description, playedSeconds)
};

} // namespace

bool LocalSavedGames::CanOpen() const {
    return account.IsSignedIn() && !Switchboard::Fails(kService);
}

// Stricter than CanOpen: under TransferError a game still opens, but its bytes can be neither
// saved nor read.
bool LocalSavedGames::CanTransfer() const {
    return CanOpen() && Switchboard::Get(kService) != Outcome::TransferError;
}

void LocalSavedGames::Open(const std::string& name, Callback<const std::optional<SavedGame>&> done) {
    std::optional<SavedGame> game;
    if (CanOpen()) {
        // A name never saved opens as well, with an empty description and no time played. An
        // answer without a game means that opening failed.
        const Details details = LoadServiceRecord<Details>(kDetails + name).value_or(Details());
        game = {name, details.description, details.playedSeconds};
    }
    Switchboard::Answer(kService, std::move(done), game);
}

void LocalSavedGames::Commit(const SavedGame& game, std::string bytes, Callback<bool> done) {
    if (CanTransfer()) {
        ServiceValues().Set(kBytes + game.name, bytes);
        SaveServiceRecord(kDetails + game.name, Details{game.description, game.playedSeconds});
        Storage::Current().RequestSync();
    }
    Switchboard::Answer(kService, std::move(done), CanTransfer());
}

void LocalSavedGames::Read(const SavedGame& game, Callback<bool, const std::string&> done) {
    // Bytes that were never saved read as an empty string with true, not as a failure.
    Switchboard::Answer(kService, std::move(done), CanTransfer(),
                        CanTransfer() ? ServiceValues().Get(kBytes + game.name).value_or("") : "");
}

} // namespace palq
