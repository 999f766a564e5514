/*
 * Binds names typed in the debug console to member functions that push the game into a chosen
 * state. OnStart hands each pair to DebugConsole, which calls the function when that name is
 * executed. The commands that act on a level go through RunningMatch first, so its exception ends
 * them before they change anything. The four continue commands share one path: FailWithOffer fails
 * the match, and AsyncContinueCommand then sets the offer on the popup. The remaining commands
 * work on the map, the amounts or an event and need no match.
 */
#include "devtools/console/ConsoleCommandRegister.hpp"

#include "devtools/console/DebugConsole.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/economy/Inventory.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/match/rules/MissionViewModel.hpp"
#include "game/screens/map/WorldMapViewModel.hpp"
#include "game/screens/match/GameContinuePopup.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "messaging/Events.hpp"

namespace palq {
namespace {

/// Throws, and the console logs that, unless a level is being played.
MatchModel& RunningMatch() {
    const Ref<MatchModel> match = MatchModel::Instance;
    // The order matters: the match is tested for null before its members are read, and LevelData
    // before the field is asked whether it is active.
    if (!match || !match->LevelData || !match->GameField->IsActiveInScene() ||
        match->MatchState != MatchState::Playing) {
        throw std::logic_error("no match is running");
    }
    return *match;
}

/// How many of each kind the stocking commands add.
constexpr int kStock = 30;

} // namespace

void ConsoleCommandRegister::OnStart() {
    using Self = ConsoleCommandRegister;
    // A name is one word without arguments, because the console compares the whole trimmed line
    // with it.
    const std::initializer_list<std::pair<const char*, void (Self::*)()>> commands{
        {"rainbow2", &Self::CastCheatRainbow},
        {"clear", &Self::SetGameClear},
        {"bonus", &Self::SetBonus},
        {"clearall", &Self::SetGameClearAll},
        {"continuefree", &Self::ContinueFree},
        {"continuead", &Self::ContinueAd},
        {"continuegolde", &Self::ContinueGoldEnough},
        {"continuegoldne", &Self::ContinueGoldNotEnough},
        {"gold", &Self::IncreaseGold},
        {"star", &Self::IncreaseStar},
        {"testreward", &Self::TestReward},
        {"boost", &Self::IncreaseBoost},
        {"power", &Self::IncreaesPower},
    };
    for (const auto& [name, action] : commands) {
        // DebugConsole::OnCreate sets Instance, so it has to run before this. Registering a name
        // again replaces the old entry, and the action is bound to this component.
        DebugConsole::Instance->AddCommand(name, "", {this, action});
    }
}

void ConsoleCommandRegister::CastCheatRainbow() {
    // Called only for its exception, which keeps the event from being raised outside a match.
    RunningMatch();
    CheatRainbowEvent->Raise();
}

void ConsoleCommandRegister::SetGameClear() {
    RunningMatch().SetMatchState(MatchState::GameClear);
}

void ConsoleCommandRegister::SetBonus() {
    // Fetched before the mission is cleared, so that without a running match the mission stays as
    // it was.
    MatchModel& match = RunningMatch();
    MissionViewModel::Instance->ClearMission();
    match.SetMatchState(MatchState::BonusTime);
}

void ConsoleCommandRegister::SetGameClearAll() {
    WorldMapViewModel& map = *WorldMapViewModel::Instance();
    // The distance is taken once, before the first completion, so a current level that moves on
    // does not shorten the loop. With a usable maximum of 50 and a current level of 47 it
    // completes three times; at or past the maximum it does nothing.
    for (int levelsLeft = GameSettings->UsableMaxLevel - map.CurrentLevel->Value(); levelsLeft > 0; --levelsLeft) {
        map.ManuallyCompleteLevel();
    }
}

void ConsoleCommandRegister::ContinueFree() {
    FailWithOffer([](GameContinuePopup& offer) { offer.SetFree(); });
}

void ConsoleCommandRegister::ContinueAd() {
    FailWithOffer([](GameContinuePopup& offer) { offer.SetAd(); });
}

void ConsoleCommandRegister::ContinueGoldEnough() {
    FailWithOffer([](GameContinuePopup& offer) { offer.SetGold(true); });
}

void ConsoleCommandRegister::ContinueGoldNotEnough() {
    FailWithOffer([](GameContinuePopup& offer) { offer.SetGold(false); });
}

void ConsoleCommandRegister::IncreaseGold() {
    constexpr int kAmount = 1000;
    // SetGold takes the new total, not the increase, so the present value is read and added to
    // first.
    GameModel::Instance->SetGold(AddGold(GameModel::Instance->Gold->Value(), kAmount));
}

void ConsoleCommandRegister::IncreaseStar() {
    constexpr int kAmount = 100;
    GameModel::Instance->SetStar(AddStars(GameModel::Instance->Star->Value(), kAmount));
}

void ConsoleCommandRegister::TestReward() {
    TestRewardEvent->Raise();
}

void ConsoleCommandRegister::IncreaseBoost() {
    for (const BoostItemType type : {BoostItemType::MovePlus, BoostItemType::LineCandy, BoostItemType::BombDrop}) {
        IncreaseBoostItem(type, kStock);
    }
}

void ConsoleCommandRegister::IncreaesPower() {
    for (const PowerItemType type : {PowerItemType::Hammer, PowerItemType::Bomb, PowerItemType::Rainbow}) {
        IncreasePowerItem(type, kStock);
    }
}

void ConsoleCommandRegister::FailWithOffer(Callback<GameContinuePopup&> chooseOffer) {
    MatchModel& match = RunningMatch();
    // Set ahead of the state, so that whatever reacts to GameFail already finds the reason.
    MissionViewModel::Instance->FailureType = FailureType::LimitMove;
    match.SetMatchState(MatchState::GameFail);
    // The callback is moved into the routine, which takes it by value and so still owns it after
    // this function has returned.
    StartRoutine(AsyncContinueCommand(std::move(chooseOffer)));
}

Routine ConsoleCommandRegister::AsyncContinueCommand(Callback<GameContinuePopup&> chooseOffer) {
    // By then the popup has opened and made its own choice.
    constexpr float kOpenedSeconds = 0.1f;
    co_await Seconds(kOpenedSeconds);
    // Applied after the wait, so this choice is the later one and replaces the popup's own.
    chooseOffer(*PopupViewModel::INSTANCE().Popup<GameContinuePopup>(PopupSlot::kContinue));
}

} // namespace palq
