/*
 * Keeps the player's record, the variables that show it and the stored preferences in step. The
 * setters write a value to all the places that hold it, while SetGameData takes over a whole
 * record and publishes it to the variables. Start-up reports the user to analytics and to the ads,
 * and the two timing methods only raise flags for others to read.
 */
#include "game/flow/GameModel.hpp"

#include "game/core/save/AmountCaps.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/ApplicationSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/platform/account/UserIdentifier.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "messaging/Events.hpp"

namespace palq {

void GameModel::SetGold(int gold) {
    // Clamped before anything is written, so the record, the variable and the preferences get the
    // same number: -5 becomes 0 in all three.
    gold = std::clamp(gold, 0, kMostGold);
    GameData.MyGold = gold;
    Gold->SetValue(gold);
    PlayerPrefsModel::SetInt("MyGold", gold);
}

void GameModel::SetStar(int star) {
    star = std::clamp(star, 0, kMostStars);
    GameData.MyStar = star;
    Star->SetValue(star);
    PlayerPrefsModel::SetInt("MyStar", star);
}

// Shares the cap of the spendable stars, but has no variable to update.
void GameModel::SetAccumulateStar(int star) {
    star = std::clamp(star, 0, kMostStars);
    GameData.MyAccumulateStar = star;
    PlayerPrefsModel::SetInt("MyAccumulateStar", star);
}

// The record and AdFree hold the opposite of the argument, while the banner follows it: true
// stores IsAdsFree as false and shows the banner.
void GameModel::SetActiveAd(bool enableAd) {
    GameData.IsAdsFree = !enableAd;
    PlayerPrefsModel::SetBool("IsAdsFree", !enableAd);
    AdFree->SetValue(!enableAd);
    MyGamesBanner->SetValue(enableAd);
}

void GameModel::SetGameData(const palq::GameData& gameData) {
    GameData = gameData;
    // Works on the member, not on the argument, and runs before the variables are set, so they
    // show the record after it has been adjusted to the number of free reward rows.
    GameData.KeepRowsInTables(static_cast<int>(TableDatabaseSystem::Instance().FreeRewards.size()));
    Gold->SetValue(GameData.MyGold);
    Star->SetValue(GameData.MyStar);
    AdFree->SetValue(GameData.IsAdsFree);
    MyGamesBanner->SetValue(!GameData.IsAdsFree);
    FirstPlay->SetValue(GameData.IsFirstPlay);
}

void GameModel::ResetAdsFreeAlarmTime() {
    // Only ever raises the flag; when the alarm is not due, the flag stays as it was.
    if (TimeSystem::IsAdsFreeAlarmShow()) {
        RaiseAdsFreeAlarm = true;
    }
}

void GameModel::ResetAutoImpressionAdsTime() {
    StartRoutine(AutoImpressionTimer());
}

Routine GameModel::AutoImpressionTimer() {
    // The duration is read from the settings once, when the wait begins, so a later change does
    // not affect a wait already running.
    co_await Seconds(static_cast<float>(GameSettings->DynamicAutoImpressionAdsDuration));
    RaiseAutoImpressionAds = true;
}

void GameModel::OnCreate() {
    Instance = this;
    SetGoldEvent->RegisterListener({this, &GameModel::SetGold});
}

// Whether this is the first play is reported once the record has been loaded.
void GameModel::OnStart() {
    using enum FirebasePropertyName;
    FirebaseManager& analytics = FirebaseManager::Instance();
    analytics.InitCloudMessaging();

    const ApplicationSettingsData& application = ApplicationSettings->Value();
    const std::string userId = analytics.GetUserID();
    // The version joins two settings with a plus sign: version 1.2 with build 34 is reported as
    // "1.2+34".
    analytics.SetUserProperties(userId,
                                {{AppVersion, fmt::format("{}+{}", application.Version, application.BuildNumber)},
                                 {AppTestMode, ToString(Development->Value().DevelopmentMode)},
                                 {AppDataSet, GameSettings->DataSetName},
                                 {AppDevicePseudoId, UserIdentifier::GetPseudoDeviceId()}});
    // The ads get the same user id as analytics. AdSystem::Instance must be set by the time
    // OnStart runs.
    AdSystem::Instance->SetUserId(userId);
}

void GameModel::OnPause(bool paused) {
    if (paused) {
        FirebaseManager::Instance().EndSessionTime("pause");
    } else {
        FirebaseManager::Instance().StartSessionTime();
    }
}

} // namespace palq
