/*
 * Draws the level and its progress, and offers level rewards. Connect waits for the wallet, binds
 * its events and draws the level, then compares the wallet's level with the answered one in the
 * preferences and offers what lies between. Later gains come through ChangeLevelHandler. The
 * answered level is stored when the player answers the window, or at once when there is nothing to
 * offer, so an offer left open stays due.
 */
#include "slot/gui/LevelGUIController.hpp"

#include "engine/core/Amounts.hpp"
#include "engine/core/Strings.hpp"
#include "engine/storage/Preferences.hpp"
#include "slot/player/CoinCap.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/tween/SimpleTween.hpp"
#include "toolkit/util/WidgetExtensions.hpp"
#include "toolkit/windows/GuiController.hpp"

namespace palq::slot {
namespace {

constexpr float kFullProgress = 100;

int AnsweredLevel(const std::string& key) {
    return Preferences::GetInt(key);
}

void Answer(const std::string& key, int level) {
    Preferences::SetInt(key, level);
}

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
    // A player from before rewards were remembered has been offered every level up to the present one.
    if (!Preferences::HasKey(saveAnsweredLevelKey)) {
        Answer(saveAnsweredLevelKey, wallet.Level());
    }
    OfferMissedLevels();
}

void LevelGUIController::OfferMissedLevels() const {
    const SlotPlayer& wallet = *SlotPlayer::Instance;
    const int answered = AnsweredLevel(saveAnsweredLevelKey);
    // All missed levels make one offer at the present reward: level 7 with level 4 answered and a
    // reward of 100 offers 300.
    if (wallet.Level() > answered && wallet.UseLevelUpReward() && wallet.LevelUpReward() > 0) {
        ShowLevelRewardPopUp(wallet.Level(),
                             MultiplyAmount(wallet.LevelUpReward(), wallet.Level() - answered, kMostCoins));
    } else {
        // This also lowers the stored level when the player's level has fallen below it.
        Answer(saveAnsweredLevelKey, wallet.Level());
    }
}

void LevelGUIController::OnDestroy() {
    if (SlotPlayer::Instance) {
        SlotPlayer::Instance->ChangeLevelProgressEvent.Remove({this, &LevelGUIController::ChangeLevelProgressHandler});
        SlotPlayer::Instance->ChangeLevelEvent.Remove({this, &LevelGUIController::ChangeLevelHandler});
    }
}

void LevelGUIController::RefreshLevel() {
    // The running tween has to stop first, or two of them would write the slider in turn.
    toolkit::SimpleTween::Cancel(levelTweenId, false);
    if (!SlotPlayer::Instance) {
        return;
    }
    const SlotPlayer& wallet = *SlotPlayer::Instance;
    if (progressSlider) {
        levelxp = wallet.LevelProgress();
        // Only growth is animated, and from the value last drawn: a tween stopped at 35 on its way
        // to 50 goes on from 35.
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

// Remembers every drawn value, the steps of a tween included, as the start of the next tween. The
// slider takes a fraction, so a progress of 25 fills 0.25 of it. RefreshLevel calls this only when
// there is a slider.
void LevelGUIController::ShowProgress(float shown) {
    oldLevelxp = shown;
    progressSlider->SetFillAmount(shown / kFullProgress);
}

void LevelGUIController::ChangeLevelHandler(int newLevel, std::int64_t reward, bool useLevelReward) {
    RefreshLevel();
    if (reward > 0 && useLevelReward) {
        // The answered level stays as it is here; the window's callbacks store it.
        ShowLevelRewardPopUp(newLevel, reward);
    } else {
        // A level lost, or one without a reward, has nothing to offer.
        Answer(saveAnsweredLevelKey, newLevel);
    }
}

void LevelGUIController::ChangeLevelProgressHandler(float /*progress*/) {
    RefreshLevel();
}

// Storing the larger of the two levels keeps answers in any order from undoing each other: with
// windows for 5 and 6 open, answering 6 and then 5 leaves 6.
void LevelGUIController::ShowLevelRewardPopUp(int newLevel, std::int64_t reward) const {
    if (!toolkit::GuiController::Instance) {
        return;
    }
    // Until the player answers, the reward is offered again by the next display, also after the game has ended.
    const auto answer = [key = saveAnsweredLevelKey, newLevel] { Answer(key, std::max(AnsweredLevel(key), newLevel)); };
    // The callbacks hold copies of the key, level and reward and nothing of this display, so they
    // do not depend on its lifetime.
    const Callback<> pay = Unowned{[reward, answer] {
        if (SlotPlayer::Instance) {
            SlotPlayer::Instance->AddCoins(reward);
        }
        answer();
    }};
    // Passed for both "no" and closing, which record the level as answered without paying.
    const Callback<> forgo = Unowned{answer};
    toolkit::GuiController::Instance->ShowMessageWithYesNoCloseButton(
        LevelUpCongratulationTemplate, GroupThousands(reward), fmt::to_string(newLevel), pay, forgo, forgo);
}

} // namespace palq::slot
