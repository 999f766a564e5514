/*
 * Loads everything the game needs at start-up in one coroutine, spread over frames so that the
 * progress bar can move between the steps. The tables come first, then the world, then the
 * player's record, and last the settings, gifts and ads that depend on that record. The steps
 * share WorldData, GameData and GameSettings, so their order matters: the record needs the world's
 * level count, and the settings need the first-play and ad-free flags. The load ends in
 * OnLoadSucceeded, or in OnLoadFailed when there is no usable world.
 */
#include "engine/core/Log.hpp"
#include "engine/core/Strings.hpp"
#include "engine/render/Art.hpp"
#include "game/core/level/GameDataSystem.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/economy/LuckyWheelPrize.hpp"
#include "game/flow/GameModel.hpp"
#include "game/flow/StopWatch.hpp"
#include "game/platform/account/GpgManager.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "messaging/Variables.hpp"
#include "wheel/ItemKinds.hpp"

namespace palq {
namespace {

void LoadEconomyTables(TableDatabaseSystem& tables) {
    tables.LoadShopProducts();
    tables.LoadDailyRewards();
    tables.LoadMissions();
    tables.LoadInventoryItems();
    tables.LoadAchievement();
    tables.LoadFreeRewards();
    tables.LoadPackageProducts();
    tables.LoadLuckyWheelRewards();
    tables.LoadLuckyWheelCosts();
}

} // namespace

void GameModel::LoadData() {
    ReportLoading(0);
    StartRoutine(Load());
}

Routine GameModel::Load() {
    constexpr int kCreepSteps = 10;
    constexpr float kCreepSeconds = 0.05f;
    constexpr float kCreepPerStep = 0.02f;
    constexpr float kPauseSeconds = 0.1f;
    TableDatabaseSystem& tables = TableDatabaseSystem::Instance();

    StopWatch::Start();
    ReportLoading(0.1f);
    co_await NextFrame();

    tables.LoadGoldBoxes();
    tables.LoadStarBoxes();
    ReportLoading(0.3f);
    // The bar creeps from the 0.3 just reported: ten waits of 0.05 seconds report 0.30, 0.32 and
    // so on up to about 0.48. Nothing is loaded meanwhile, so this adds at least half a second to
    // every start.
    float ratio = loadingRatio;
    for (int step = 0; step < kCreepSteps; ++step, ratio += kCreepPerStep) {
        co_await Seconds(kCreepSeconds);
        ReportLoading(ratio);
    }

    LoadEconomyTables(tables);
    ReportLoading(0.6f);
    co_await NextFrame();

    // Without a world nothing below may run, since LoadGameData and UsableMaxLevel both read
    // WorldData. The coroutine ends here and OnLoadSucceeded is not called.
    if (!LoadWorld()) {
        OnLoadFailed();
        co_return;
    }
    LoadGameData();
    LoadGameSettings();
    PayOwedLuckyWheelPrize();
    ReportLoading(0.7f);
    co_await NextFrame();

    ReportLoading(0.8f);
    co_await NextFrame();

    // The smaller number wins: a setting of 500 with a world of 320 levels gives 320.
    // WorldMatchViewModel::ChooseLevel later limits the level it plays by this value.
    UsableMaxLevel = std::min(GameSettings->UsableMaxLevel, WorldData.LevelCount);
    co_await EndOfFrame();
    // The first screen must not open with its pictures still missing.
    if (!Art::IsReady()) {
        // There is no time limit on this wait; the bar stays at 0.8 until the art is ready.
        co_await Until(&Art::IsReady);
    }

    // The logged time includes the creep and the wait for the art, but not the closing pauses
    // below.
    StopWatch::Stop("Game Loading Completed");
    for (const float closing : {0.95f, 1.0f}) {
        co_await Seconds(kPauseSeconds);
        ReportLoading(closing);
    }
    co_await Seconds(kPauseSeconds);
    OnLoadSucceeded();
}

bool GameModel::LoadWorld() {
    try {
        const auto location = Development->DefaultDataLocation(*ApplicationSettings);
        const auto world = GameDataSystem::LoadWorld(location, GameSettings->DataSetName);
        // A world without levels is thrown as an error too, so that it takes the same path through
        // the log as a file that fails to load. After a success LevelCount is at least 1.
        if (!world || world->LevelCount < 1) {
            throw std::runtime_error("it is missing or has no levels");
        }
        WorldData = *world;
        return true;
    } catch (const std::exception& error) {
        Log::Error("GameModel::LoadData: the world \"{}\" cannot be loaded: {}", GameSettings->DataSetName,
                   error.what());
        return false;
    }
}

void GameModel::ReportLoading(float ratio) {
    loadingRatio = ratio;
    OnChangeLoadingRatio(ratio);
}

void GameModel::LoadGameData() {
    GameData.LastWorldLevel = WorldData.LevelCount;
    GameData.LoadData_Preferences(false);
    SetGameData(GameData);

    FirebaseManager& analytics = FirebaseManager::Instance();
    analytics.SetUserProperties(analytics.GetUserID(),
                                {{FirebasePropertyName::AppFirstPlay, BoolText(GameData.IsFirstPlay)}});

    // The override is written into GameSettings itself, so later readers of these two values see
    // the forced ones. With no active option the settings stay as they are.
    if (const BaseDevelopmentOption* option = Development->ActiveOption(); option && option->ForceAutoImpressionAds) {
        GameSettings->DynamicAutoImpressionAdsStartLevel = 0;
        GameSettings->DynamicAutoImpressionAdsDuration = option->ForceAutoImpressionAdsDuration;
    }
}

void GameModel::LoadGameSettings() {
    using enum AdSystem::AdType;
    AcvNextLevel = GPGS_AchievemenetNextValue(AchievementType::Level, GameData.AcvLevelIndex);
    AcvNextStar = GPGS_AchievemenetNextValue(AchievementType::Star, GameData.AcvStarIndex);
    AcvNextCombo = GPGS_AchievemenetNextValue(AchievementType::Combo, GameData.AcvComboIndex);
    AcvNextScore = GPGS_AchievemenetNextValue(AchievementType::Score, GameData.AcvScoreIndex);
    GpgManager::Instance->LoginGPGS();

    FirstPlay->SetValue(GameData.IsFirstPlay);
    // Needs the record that LoadGameData has read. Later starts skip this and keep the counts the
    // player has.
    if (GameData.IsFirstPlay) {
        GiveFirstPlayItems();
    }
    m_specialPopchk = PlayerPrefsModel::GetBool("SpecialPopchk", false);
    if (GameData.IsFirstPlay && GameSettings->PlayFirstOptions.AdFreeAlarmDisable) {
        TimeSystem::AddFreeAlarmSetting(GameSettings->PlayFirstOptions.AdFreeAlaramDisableDays);
    }

    AdSystem& ads = *AdSystem::Instance;
    if (!GameData.IsAdsFree) {
        ResetAdsFreeAlarmTime();
        ResetAutoImpressionAdsTime();
        ads.Load(Banner);
        if (UseNativeAd->Value()) {
            ads.Load(Native);
        }
    }
    // These two are loaded for ad-free players as well; the continue after a failed match can be
    // paid for with a Reward ad.
    ads.Load(Reward);
    ads.Load(Interstitial);

    // The record keeps its flag until the next start: the shell has yet to choose the first-play road by it.
    if (GameData.IsFirstPlay) {
        PlayerPrefsModel::SetBool("IsFirstPlay", false);
    }
}

// Gives every power item the same count, which is 0 when the option is off. The counts are set and
// not added, in the preferences and in GameData alike, and the position in MyPowerItemCounts
// matches the number in the key.
void GameModel::GiveFirstPlayItems() {
    const PlayFirstOptions& options = GameSettings->PlayFirstOptions;
    const int count = options.GiveCashItems ? AddItems(0, options.GiveCashItemsCount) : 0;
    GameData.MyPowerItemCounts.clear();
    for (int item = 0; item < ToInt(PowerItemType::Max); ++item) {
        PlayerPrefsModel::SetInt(fmt::format("MyPowerItem_{}", item), count);
        GameData.MyPowerItemCounts.push_back(count);
    }
}

} // namespace palq
