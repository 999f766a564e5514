/*
 * Decides after a cleared level whether to remind the player of a waiting free spin, and times the
 * toast that does it. Changes of the match state raise the display or hide command, and this class
 * listens to those same commands, so raising one from elsewhere has the same effect. The display
 * routine waits, fills the shared variables and then raises the event that shows the toast. A
 * second routine hides it again.
 */
#include "game/economy/AlarmViewModel.hpp"

#include "engine/core/DateTime.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/economy/OfferConditions.hpp"
#include "game/flow/GameStates.hpp"
#include "game/match/rules/MatchModel.hpp"

namespace palq {
namespace {

constexpr int kTextFreeSpinWaits = 202000;
constexpr const char* kImage = "T_UI_LuckyWheel_Circle_S";
constexpr const char* kDatePattern = "yyyy-MM-dd HH:mm:ss";

} // namespace

void AlarmViewModel::OnCreate() {
    MatchModel->State->PropertyChanged.Add({this, &AlarmViewModel::OnStateChanged});
    GameStateModel->State->PropertyChanged.Add({this, &AlarmViewModel::OnGameStateChanged});
    DisplayCommand->RegisterListener({this, &AlarmViewModel::OnDisplay});
    HideCommand->RegisterListener({this, &AlarmViewModel::OnHide});
}

void AlarmViewModel::OnDestroy() {
    MatchModel->State->PropertyChanged.Remove({this, &AlarmViewModel::OnStateChanged});
    GameStateModel->State->PropertyChanged.Remove({this, &AlarmViewModel::OnGameStateChanged});
    DisplayCommand->UnregisterListener({this, &AlarmViewModel::OnDisplay});
    HideCommand->UnregisterListener({this, &AlarmViewModel::OnHide});
}

bool AlarmViewModel::IsAutoImpressionAdsShow() const {
    return offers::IsAutoImpressionAdsDue(*GameSettings, *GameModel);
}

bool AlarmViewModel::IsGoldBoxLevel() const {
    return offers::IsGoldBoxLevel();
}

void AlarmViewModel::OnStateChanged() {
    const std::string& state = MatchModel->State->Value();
    // Only a level of the world map can be left for the wheel; after a tournament's or a preview's, the toast's
    // button would lead nowhere.
    const bool onWorldMap = GameStateModel->IsInState(ToString(GameStates::World));
    if (state == ToString(MatchState::GameClear) && onWorldMap && (TestMode || IsDue())) {
        // The cool-down restarts when the toast is requested, not when it appears, so one that is
        // cancelled during its delay still uses it up.
        TimeSystem::Instance().ResetAlarm(AlarmRefreshTime->Value());
        DisplayCommand->Raise(LocalizedText(kTextFreeSpinWaits));
    } else if (state == ToString(MatchState::Prepare)) {
        HideCommand->Raise();
    }
}

void AlarmViewModel::OnGameStateChanged() const {
    HideCommand->Raise();
}

bool AlarmViewModel::IsDue() const {
    const TimeSystem& time = TimeSystem::Instance();
    // The level condition is inclusive: with a required level of 10, level 10 already qualifies
    // and level 9 does not.
    return time.LuckyWheelRewardAvailable->Value() && time.RewardAlarmAvailableTime() && !IsAutoImpressionAdsShow() &&
           !IsGoldBoxLevel() && offers::CurrentLevel() >= AlarmLuckyWheelRequireLevel->Value();
}

void AlarmViewModel::OnDisplay(const std::string& message) {
    // The hide timer of an earlier toast would otherwise run on and take the new one away too
    // early.
    autoHiding.Stop();
    StartRoutine(Display(message));
}

void AlarmViewModel::OnHide() {
    // A toast that is still waiting to appear would come up over whatever screen the player has gone on to.
    StopAllRoutines();
    HideEvent->Raise();
}

// The message is taken by value because the routine goes on after the caller has returned, when a
// reference to the caller's string could be dangling.
Routine AlarmViewModel::Display(std::string message) {
    co_await Seconds(DisplayDelayTime->Value());
    // All the variables are set before the event is raised, because the toast reads its image and
    // date while handling it.
    Message->SetValue(std::move(message));
    Image->SetValue(kImage);
    Date->SetValue(DateTime::Now().Format(kDatePattern));
    Confirm->SetValue(AlarmLuckyWheelConfirm->Value());
    Close->SetValue(AlarmLuckyWheelClose->Value());
    DisplayEvent->Raise(Message->Value());
    autoHiding = StartRoutine(HideLater());
}

Routine AlarmViewModel::HideLater() {
    co_await Seconds(AutoHideTime->Value());
    HideEvent->Raise();
}

} // namespace palq
