#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "game/core/level/WorldData.hpp"
#include "game/core/save/GameData.hpp"
#include "game/core/tables/TableRows.hpp"

namespace palq {

class ApplicationSettings;
class BoolVariable;
class Camera;
class DevelopmentSetting;
class GameCenterSetting;
class GameEvent;
class GameSettings;
class GgpsSettings;
class IntegerEvent;
class IntegerVariable;

/// The player at run time: the saved record and the wallet, the loading of the game's data, and what is reported to
/// the game services. Every change of the wallet is stored at once.
class GameModel : public Component {
public:
    /// The numbers that GPGS_LeaderBoardUpdate knows.
    static constexpr int kHighScoreBoard = 0;
    static constexpr int kHighLevelBoard = 2;
    static constexpr int kHighAcquireStarBoard = 3;

    static inline Ref<GameModel> Instance;

    // Set by the scene.
    Ref<BoolVariable> AdFree;
    Ref<BoolVariable> MyGamesBanner;
    Ref<BoolVariable> FirstPlay;
    Ref<IntegerVariable> Gold;
    Ref<IntegerVariable> Star;
    Ref<BoolVariable> UseNativeAd;
    Ref<DevelopmentSetting> Development;
    Ref<palq::GameSettings> GameSettings;
    Ref<palq::ApplicationSettings> ApplicationSettings;
    Ref<GgpsSettings> GpgsSetting;
    Ref<palq::GameCenterSetting> GameCenterSetting;
    Ref<IntegerEvent> SetGoldEvent;
    Ref<GameEvent> OnEnterTitleEvent;
    Ref<GameEvent> OnEnterLobbyEvent;
    Ref<GameEvent> OnEnterLevelEvent;
    Ref<Camera> UICamera;
    Ref<Camera> MatchCamera;

    CallbackList<float> OnChangeLoadingRatio;
    CallbackList<> OnLoadSucceeded;
    CallbackList<> OnLoadFailed;

    palq::WorldData WorldData;
    palq::GameData GameData;
    /// The highest level that can be played.
    int UsableMaxLevel = 0;
    /// The levels that were cleared for the first time in the current match.
    std::vector<int> NewClearLevels;

    int FullScreenAdsDisplayCount = 0;
    /// The interval between automatic interstitials has passed.
    bool RaiseAutoImpressionAds = false;
    bool RaiseAdsFreeAlarm = false;
    bool gameresultchk = false;
    bool OnResumechk = false;
    bool m_specialPopchk = false;
    /// Menu buttons do nothing while this is off.
    bool m_isTouch = true;

    /// The value at which each kind's next achievement is reached; -1 when there is none.
    int AcvNextLevel = 0;
    int AcvNextStar = 0;
    int AcvNextCombo = 0;
    int AcvNextScore = 0;

    /// Each is held between 0 and its cap (AmountCaps.hpp). Whoever spends looks at the balance first.
    void SetGold(int gold);
    void SetStar(int star);
    void SetAccumulateStar(int star);
    void SetActiveAd(bool enableAd);
    /// Also takes a free reward row that the table does not hold as the first, and a star box below the first as it.
    void SetGameData(const palq::GameData& gameData);

    /// Loads the tables, the world and the record over the next second, and then calls one of the two lists above.
    void LoadData();
    void LoadGameData();
    void LoadGameSettings();
    void ResetAdsFreeAlarmTime();
    void ResetAutoImpressionAdsTime();

    static int GPGS_AchievemenetNextValue(AchievementType type, int index);
    void GPGS_AchivenmentCompare(AchievementType type, int current_value);
    void GPGS_AchivementUpdate(AchievementType type);
    void GPGS_LeaderBoardUpdate(int type, int value);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPause(bool paused) override;

    Routine Load();
    bool LoadWorld();
    void ReportLoading(float ratio);
    void GiveFirstPlayItems();
    Routine AutoImpressionTimer();

    int& NextAchievementValue(AchievementType type);
    std::optional<std::string> FindAchievementId(const std::string& name) const;

    float loadingRatio = 0;
    int acv_value = 0;
};

} // namespace palq
