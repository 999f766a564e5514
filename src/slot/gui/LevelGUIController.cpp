#include "slot/gui/LevelGUIController.hpp"

#include "engine/core/Amounts.hpp"
#include "engine/core/Strings.hpp"
#include "slot/player/CoinCap.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/tween/SimpleTween.hpp"
#include "toolkit/util/WidgetExtensions.hpp"
#include "toolkit/windows/GuiController.hpp"

namespace palq::slot {
namespace {

constexpr float kFullProgress = 100;

} // namespace

void LevelGUIController::OnStart() {
    StartRoutine(Connect());
}

Routine LevelGUIController::Connect() {
    while (!SlotPlayer::Instance) {
        co_await EndOfFrame{};
    }
    SlotPlayer& wallet = *SlotPlayer::Instance;
    wallet.ChangeLevelProgressEvent.Add({this, &LevelGUIController::ChangeLevelProgressHandler});
    wallet.ChangeLevelEvent.Add({this, &LevelGUIController::ChangeLevelHandler});
    RefreshLevel();

    if (gameStarted) {
        OfferMissedLevels();
    }
    gameStarted = true;
    level = wallet.Level();
}

void LevelGUIController::OfferMissedLevels() const {
    const SlotPlayer& wallet = *SlotPlayer::Instance;
    if (wallet.Level() > level && wallet.UseLevelUpReward() && wallet.LevelUpReward() > 0) {
        ShowLevelRewardPopUp(wallet.Level(),
                             MultiplyAmount(wallet.LevelUpReward(), wallet.Level() - level, kMostCoins));
    }
}

void LevelGUIController::OnDestroy() {
    if (SlotPlayer::Instance) {
        SlotPlayer::Instance->ChangeLevelProgressEvent.Remove({this, &LevelGUIController::ChangeLevelProgressHandler});
        SlotPlayer::Instance->ChangeLevelEvent.Remove({this, &LevelGUIController::ChangeLevelHandler});
    }
}

void LevelGUIController::RefreshLevel() {
    toolkit::SimpleTween::Cancel(levelTweenId, false);
    if (!SlotPlayer::Instance) {
        return;
    }
    const SlotPlayer& wallet = *SlotPlayer::Instance;
    if (progressSlider) {
        levelxp = wallet.LevelProgress();
        if (levelxp > oldLevelxp) {
            levelTweenId = toolkit::SimpleTween::Value(Object(), oldLevelxp, levelxp, kProgressSeconds)
                               .SetOnUpdate({this, &LevelGUIController::ShowProgress})
                               .ID();
        } else {
            ShowProgress(levelxp);
        }
    }
    toolkit::TextExtension::SetText(LevelNumberText, levelNumberPrefix + fmt::to_string(wallet.Level()));
}

void LevelGUIController::ShowProgress(float shown) {
    oldLevelxp = shown;
    progressSlider->SetFillAmount(shown / kFullProgress);
}

void LevelGUIController::ChangeLevelHandler(int newLevel, std::int64_t reward, bool useLevelReward) {
    RefreshLevel();
    // Recorded whether or not it pays, so that no later display offers this level again.
    level = newLevel;
    if (reward > 0 && useLevelReward) {
        ShowLevelRewardPopUp(newLevel, reward);
    }
}

void LevelGUIController::ChangeLevelProgressHandler(float /*progress*/) {
    RefreshLevel();
}

void LevelGUIController::ShowLevelRewardPopUp(int newLevel, std::int64_t reward) const {
    if (!toolkit::GuiController::Instance) {
        return;
    }
    const Callback<> pay = Unowned{[reward] {
        if (SlotPlayer::Instance) {
            SlotPlayer::Instance->AddCoins(reward);
        }
    }};
    const Callback<> forgo = [] {};
    toolkit::GuiController::Instance->ShowMessageWithYesNoCloseButton(
        LevelUpCongratulationTemplate, GroupThousands(reward), fmt::to_string(newLevel), pay, forgo, {});
}

} // namespace palq::slot
