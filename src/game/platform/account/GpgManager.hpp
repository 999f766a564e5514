#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Component.hpp"
#include "services/GameServices.hpp"

namespace palq {

class GameData;

/// Play Games on Android: the sign-in, achievements, leaderboards and the cloud save of the player's record.
class GpgManager : public Component {
public:
    PALQ_NESTED_ENUM(SaveGameType, None, Save, Load);

    /// The calls into the game model and the screens that a cloud save needs.
    struct GameLinks {
        /// The game model's record.
        std::function<GameData&()> CurrentRecord;
        /// GameModel::SetGameData.
        Callback<const GameData&> SetGameData;
        /// GameModel::LoadGameSettings.
        Callback<> LoadGameSettings;
        /// After a load: the lobby's labels, the world map's ResetCommand, the lobby's StartCommand, the star box.
        CallbackList<> RefreshScreens;
        /// Opens the notice popup, without a button action, on the text of that index.
        Callback<int> ShowNotice;
    };

    static inline Ref<GpgManager> Instance;

    // Set by the scene.
    CallbackList<> StartLoadingEvent;
    /// After a write or a read, however it went; not when the saved game could not be opened.
    CallbackList<> EndLoadingEvent;
    /// The saved game could not be opened for a save.
    CallbackList<> LoadFailedEvent;
    /// The saved game could not be opened for a load.
    CallbackList<> SaveFailedEvent;
    GameLinks Game;

    /// Told the outcome of the next sign-in, and then emptied.
    CallbackList<bool> OnLoginEvent;

    /// The outcome of the last sign-in.
    bool isLogined() const { return logined; }
    /// Signs in silently, or else interactively. Has no outcome when the player is signed in already.
    void LoginGPGS();
    void ManuallyLoginGPGS();

    // Empty while the player is not signed in.
    std::optional<std::string> GetIDGPGS() const;
    std::optional<std::string> GetNameGPGS() const;
    /// The name of a sprite.
    std::optional<std::string> GetImageGPGS() const;

    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    void ShowLeaderBoardUI_One(const std::string& lb_id);
    void ReportProgress(const std::string& id, float value);
    void IncrementAchievement(const std::string& id, int step);
    void ReportScore(const std::string& id, std::int64_t value);

    /// Does nothing for a player who is signed out, unless `bLogin` has it sign in first.
    void OpenSavedGame(const std::string& filename, SaveGameType type, bool bLogin, bool showNotices);
    /// Always signs in interactively first.
    void ManuallyOpenSavedGame(const std::string& filename, SaveGameType type, bool showNotices);

    /// The player's record in a saved game's bytes, checked whole; empty, with a warning, when it cannot be used.
    static std::optional<GameData> ReadRecord(const std::string& bytes);

    // The game has no use for scores read back or for a code of its own.
    void loadLeaderboards() {}
    void getHighScoreFromLeaderboard() {}
    void RequestAuthCode() {}

private:
    void OnCreate() override;
    static void InitializeGPGS();
    void OnLogin(SignInStatus status);
    void OnManuallyLogin(SignInStatus status);
    void StoreOutcome(bool success);
    void DeliverOutcome();

    bool AnswerInsideEditor(SaveGameType type);
    void OpenAfterLogin(const std::string& filename, SaveGameType type);
    void OnOpenSavedGame(const std::string& filename, SaveGameType type);
    void OnSavedGameOpenedToSave(const std::optional<SavedGame>& game);
    void SaveGameData(SavedGame game, std::string bytes);
    void OnSavedGameWritten(bool success);
    void OnSavedGameOpenedToRead(const std::optional<SavedGame>& game);
    void OnSavedGameDataRead(bool success, const std::string& data);
    void ApplyRecord(const GameData& record);
    void ShowNoticeIfAsked(int text) const;

    bool logined = false;
    bool initialized = false;
    bool openNotice = false;
};

} // namespace palq
