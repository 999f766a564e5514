/*
 * Saves the player's record to the cloud and restores it from there. A request signs in first
 * where needed, opens the saved game and then either commits the record as JSON or reads the bytes
 * back; each step continues in a callback of the one before. A loaded record passes ReadRecord
 * before ApplyRecord touches the live one. Inside the editor the service is skipped and the final
 * handler is called at once. openNotice carries the caller's wish for notices across the
 * callbacks, so a later request changes it for one still under way.
 */
#include "engine/core/DateTime.hpp"
#include "engine/core/Log.hpp"
#include "game/core/save/GameData.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "services/Device.hpp"
#include "services/Services.hpp"

namespace palq {
namespace {

constexpr int kSaveSucceededText = 192;
constexpr int kSaveFailedText = 193;
constexpr int kLoadSucceededText = 195;
constexpr int kLoadFailedText = 196;

// Only ever grows the list: 3 counts padded to 5 gain two zeros, while 7 counts stay 7.
void PadTo(std::vector<int>& counts, std::size_t size) {
    counts.resize(std::max(counts.size(), size));
}

} // namespace

// Checks the whole record first, since loading it overwrites the player's progress.
std::optional<GameData> GpgManager::ReadRecord(const std::string& bytes) {
    GameData record;
    try {
        const Json json = Json::Parse(bytes);
        const Json blank = ToJsonValue(record);
        // At least one member name must be known. Otherwise a stray object such as {"foo": 1}
        // could read as a blank record and replace the player's progress with nothing.
        if (std::ranges::none_of(json.AsObject(), [&](const auto& member) { return blank.Find(member.first); })) {
            throw JsonError("it holds nothing of a player's record");
        }
        ReadJsonValue(json, record);
        if (record.BestStartData.find_first_not_of("0123456789") != std::string::npos) {
            throw JsonError("the stars are not all digits");
        }
        const auto negative = [](int count) { return count < 0; };
        // One negative amount refuses the whole record instead of being clamped, and the throw
        // joins the parse errors in the catch below.
        if (record.MyGold < 0 || record.MyStar < 0 || std::ranges::any_of(record.MyPowerItemCounts, negative) ||
            std::ranges::any_of(record.MyBoostItemCounts, negative)) {
            throw JsonError("it holds a negative amount");
        }
    } catch (const JsonError& error) {
        Log::Warning("The saved game cannot be used: {}", error.what());
        return std::nullopt;
    }
    // A record with shorter lists, or without them, gets zeros up to these sizes, so that code
    // indexing by item finds an entry.
    PadTo(record.MyPowerItemCounts, GameData::MaxCashItemCount);
    PadTo(record.MyBoostItemCounts, GameData::MaxBoostItemCount);
    record.CapAmounts();
    return record;
}

void GpgManager::OpenSavedGame(const std::string& filename, SaveGameType type, bool bLogin, bool showNotices) {
    openNotice = showNotices;
    if (AnswerInsideEditor(type)) {
        return;
    }
    if (Services::PlayGames().IsSignedIn()) {
        OnOpenSavedGame(filename, type);
    } else if (bLogin) {
        // The continuation must be in place before the sign-in starts, as its outcome is delivered
        // only once.
        OpenAfterLogin(filename, type);
        LoginGPGS();
    }
}

void GpgManager::ManuallyOpenSavedGame(const std::string& filename, SaveGameType type, bool showNotices) {
    openNotice = showNotices;
    if (!AnswerInsideEditor(type)) {
        OpenAfterLogin(filename, type);
        ManuallyLoginGPGS();
    }
}

bool GpgManager::AnswerInsideEditor(SaveGameType type) {
    if (!Services::Device().IsInsideEditor()) {
        return false;
    }
    if (type == SaveGameType::Save) {
        OnSavedGameWritten(true);
    } else if (type == SaveGameType::Load) {
        OnSavedGameDataRead(true, "");
    }
    return true;
}

void GpgManager::OpenAfterLogin(const std::string& filename, SaveGameType type) {
    const auto openIfSignedIn = [this, filename, type](bool signedIn) {
        if (signedIn) {
            OnOpenSavedGame(filename, type);
        }
    };
    // Drops whatever waited before, so of two requests made before the sign-in ends only the later
    // one is opened.
    OnLoginEvent.Clear();
    OnLoginEvent.Add({this, openIfSignedIn});
}

void GpgManager::OnOpenSavedGame(const std::string& filename, SaveGameType type) {
    StartLoadingEvent();
    // Anything but Save, None included, is opened for reading.
    const auto handler =
        type == SaveGameType::Save ? &GpgManager::OnSavedGameOpenedToSave : &GpgManager::OnSavedGameOpenedToRead;
    Services::SavedGames().Open(filename, {this, handler});
}

void GpgManager::OnSavedGameOpenedToSave(const std::optional<SavedGame>& game) {
    if (!game) {
        LoadFailedEvent();
        Game.ShowNotice(kSaveFailedText);
        return;
    }
    GameData& record = Game.CurrentRecord();
    record.LoadData_Preferences(true);
    std::string json = ToJson(record);
    Log::Debug("세이브{}", json);
    SaveGameData(*game, std::move(json));
}

void GpgManager::SaveGameData(SavedGame game, std::string bytes) {
    const DateTime now = DateTime::Now();
    game.playedSeconds = now.TimeOfDay().TotalSeconds();
    game.description = "Saved game at " + now.Format("MM/dd/yyyy HH:mm:ss");
    Services::SavedGames().Commit(game, std::move(bytes), {this, &GpgManager::OnSavedGameWritten});
}

void GpgManager::OnSavedGameWritten(bool success) {
    EndLoadingEvent();
    ShowNoticeIfAsked(success ? kSaveSucceededText : kSaveFailedText);
}

void GpgManager::OnSavedGameOpenedToRead(const std::optional<SavedGame>& game) {
    if (game) {
        Services::SavedGames().Read(*game, {this, &GpgManager::OnSavedGameDataRead});
    } else {
        SaveFailedEvent();
        ShowNoticeIfAsked(kLoadFailedText);
    }
}

void GpgManager::OnSavedGameDataRead(bool success, const std::string& data) {
    EndLoadingEvent();
    // A read that succeeds without bytes counts as a failed load, and a refused record leaves the
    // live one untouched.
    const std::optional<GameData> record = success && !data.empty() ? ReadRecord(data) : std::nullopt;
    if (record) {
        ApplyRecord(*record);
    }
    ShowNoticeIfAsked(record ? kLoadSucceededText : kLoadFailedText);
}

void GpgManager::ApplyRecord(const GameData& record) {
    // The steps below save and copy through this reference after SetGameData, so it has to be the
    // model's own record and not a copy.
    GameData& live = Game.CurrentRecord();
    GameData restored = record;
    // The saved game does not know this world.
    restored.LastWorldLevel = live.LastWorldLevel;
    Game.SetGameData(restored);
    live.SaveData_Preferences(false);
    // Read back as a start reads it, so that a number that no player can have, such as a CurrentLevel below 1 or a
    // count below zero, is rebuilt or clamped now and not only at the next start.
    restored = live;
    restored.LoadData_Preferences(false);
    restored.KeepRowsInTables(static_cast<int>(TableDatabaseSystem::Instance().FreeRewards.size()));
    Game.SetGameData(restored);
    Game.LoadGameSettings();
    // Only switched off here: a record without the ad-free purchase does not bring the banner
    // back.
    if (record.IsAdsFree) {
        AdSystem::Instance->Hide(AdSystem::AdType::Banner);
    }
    // Last, so that the screens draw the cleaned record and the reloaded settings.
    Game.RefreshScreens();
}

void GpgManager::ShowNoticeIfAsked(int text) const {
    if (openNotice) {
        Game.ShowNotice(text);
    }
}

} // namespace palq
