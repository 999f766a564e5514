#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Enum.hpp"
#include "engine/scene/Component.hpp"

namespace palq {

/// Game Center on an iPhone: the sign-in, achievements and leaderboards. It keeps no saved games.
class GameCenterManager : public Component {
public:
    PALQ_NESTED_ENUM(SaveGameType, None, Save, Load);

    static inline Ref<GameCenterManager> Instance;

    // Set by the scene.
    CallbackList<> StartLoadingEvent;
    /// When the wait of OpenSavedGame is over, so that a loading indicator does not stay for ever.
    CallbackList<> EndLoadingEvent;
    /// The popup manager's current slot.
    std::function<int()> CurrentPopupSlot;

    /// Told the outcome of the next sign-in, and then emptied.
    Callback<bool> OnLoginEvent;

    bool isLogin() const;
    /// Has no outcome when the player is signed in already.
    void LoginGC();
    void LoginCallBackGPGS(bool result);

    void ShowAchievementsUI();
    void ShowLeaderboardUI();
    void ReportProgress(const std::string& id, float value);
    void ReportScore(const std::string& id, std::int64_t value);

    void OpenSavedGame(SaveGameType type);

private:
    void OnCreate() override { Instance = this; }
    Routine OpenSavedGame_iOS(SaveGameType type);
};

} // namespace palq
