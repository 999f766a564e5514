/*
 * Runs the lobby's free coins from the tap to the counted-up balance. RaiseFreeReward shows a
 * rewarded ad, whose callback AdsRewardResult grants the gold, starts the next wait and has
 * SetupRewards choose the button's state again. GoldSetting changes the balance at once but, in
 * the world state, holds the label back; AddMyGold and CountUp then let it catch up. They share
 * nowMoney and addmoney, so GoldSetting has to come before AddMyGold.
 */
#include "engine/core/DateTime.hpp"
#include "engine/core/Strings.hpp"
#include "engine/motion/Animator.hpp"
#include "engine/motion/ParticleSystem.hpp"
#include "engine/text/Text.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/flow/GameStates.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"
#include "game/screens/popups/NoticePopup.hpp"

namespace palq {
namespace {

constexpr int kTextNoAdReady = 199;
constexpr int kTextGoldReceived = 200025;

bool IsRewardedAdReady() {
    return AdSystem::Instance->IsReady(AdSystem::AdType::Reward);
}

bool IsFreeRewardAvailable() {
    return TimeSystem::Instance().FreeRewardAvailable->Value();
}

void Animate(const SceneObject& button, bool lively) {
    Animator& animator = *button.Get<Animator>();
    animator.SetBool(LobbyFrameView::kStill, !lively);
    animator.SetBool(LobbyFrameView::kLively, lively);
}

} // namespace

void LobbyFrameView::SetupRewards() {
    LuckyWheelRewardButton->SetActive(UseLuckWheelReward->Value());
    ResetLuckyWheelRewardState();

    FreeRewardButton->SetActive(UseFreeReward->Value());
    if (!UseFreeReward->Value()) {
        return;
    }
    // The button is lively when an ad is ready and the wait is over, shows a countdown when an ad
    // is ready but the wait is not over, and is plain when no ad is ready.
    const bool coolingDown = IsRewardedAdReady() && !IsFreeRewardAvailable();
    ShowFreeReward(IsRewardedAdReady() && IsFreeRewardAvailable(), coolingDown);
    if (coolingDown) {
        // A countdown may still be running from an earlier call, and a second one would write the
        // same label.
        countdown.Stop();
        countdown = StartRoutine(UpdateRewardWaitTime());
    }
}

void LobbyFrameView::ShowFreeReward(bool lively, bool withCountdown) const {
    Animate(*FreeRewardButton, lively);
    freecoineffect->SetActive(lively);
    freecointime->Object().SetActive(withCountdown);
}

Routine LobbyFrameView::UpdateRewardWaitTime() {
    while (!IsFreeRewardAvailable()) {
        // The timers notice the end up to a second late, and the label must not run below zero meanwhile.
        const std::int64_t end = std::max(TimeSystem::Instance().FreeRewardTime->Value(), DateTime::UtcNow().ticks);
        freecointime->Text = TimeSystem::GetRemainTimeString(end);
        co_await Seconds(1);
    }
    // By now the reward is available, so this starts no new countdown and the routine can end.
    SetupRewards();
}

void LobbyFrameView::ResetLuckyWheelRewardState() const {
    if (UseLuckWheelReward->Value()) {
        Animate(*LuckyWheelRewardButton, true);
    } else {
        LuckyWheelRewardButton->SetActive(false);
    }
}

void LobbyFrameView::ResetFreeRewardState() const {
    const bool used = UseFreeReward->Value();
    ShowFreeReward(used, used);
    if (!used) {
        FreeRewardButton->SetActive(false);
    }
}

void LobbyFrameView::RaiseFreeReward() {
    if (!GameModel::Instance->m_isTouch || !IsFreeRewardAvailable()) {
        return;
    }
    if (IsRewardedAdReady()) {
        OnFreeCoin->Raise();
        AdSystem::Instance->Show(AdSystem::AdType::Reward, "freecoin_in_lobby",
                                 {this, &LobbyFrameView::AdsRewardResult});
    } else {
        ShowNotice(kTextNoAdReady);
    }
    // Raised in both cases, whether an ad was requested or the notice was shown.
    FreeRewardEvent();
}

void LobbyFrameView::AdsRewardResult() {
    ShowFreeReward(false, true);
    const FreeRewardData reward =
        TableDatabaseSystem::Instance().FreeRewards.at(GameModel::Instance->GameData.FreeRewardNowIndex);
    // A reward without gold brings no message, yet the wait below starts all the same.
    if (reward.RewardGold > 0) {
        FreeRewardMessage->SetValue(
            FormatText(LocalizedText(kTextGoldReceived), LeftToRight(std::to_string(reward.RewardGold))));
        GoldSetting(reward.RewardGold);
    }
    freecointime->Text = TimeSystem::Instance().ResetFreeReward(reward.CoolTime);
    // Hides the countdown again if no further ad is ready.
    SetupRewards();
}

void LobbyFrameView::GoldSetting(int rewardmoney) {
    GameModel& game = *GameModel::Instance;
    // Has to be read before SetGold, as the difference between the two balances is what gets
    // counted up.
    nowMoney = game.GameData.MyGold;
    game.SetGold(AddGold(nowMoney, rewardmoney));
    // What the cap let in, so that the counter ends where the balance is.
    addmoney = game.GameData.MyGold - nowMoney;
    if (GameState->Value() == ToString(GameStates::World)) {
        // Taps stay off until CountUp is through.
        game.m_isTouch = false;
        // The label waits for the coins to arrive.
        MyGold->Text = std::to_string(nowMoney);
        dailyrewardgold->Object().SetActive(true);
        SplashCoinEffect->Object().SetActive(true);
        SplashCoinEffect->Play();
    }
}

void LobbyFrameView::AddMyGold() {
    dailyrewardgold->Object().SetActive(false);
    orgColor = MyGold->Color;
    // Worked back from the present balance, so that the count leads up to it.
    nowMoney = GameModel::Instance->GameData.MyGold - addmoney;
    SoundSystemImpl::Instance().PlaySfx("AFX_PropsGetCoin");
    movegab = CountUpStep(addmoney);
    StartRoutine(CountUp());
}

int LobbyFrameView::CountUpStep(int amount) {
    struct Pace {
        int below;
        int step;
    };
    constexpr std::array<Pace, 5> kPaces{{{100, 20}, {500, 50}, {5001, 200}, {50000, 1000}, {500000, 10000}}};
    constexpr int kFastest = 50000;
    // Finds the first pace whose bound lies above the amount, so a bound itself belongs to the
    // next pace: 99 goes by 20, but 100 by 50. An amount of 5000 goes by 200 and takes 25 frames.
    const auto pace = std::ranges::upper_bound(kPaces, amount, {}, &Pace::below);
    return pace == kPaces.end() ? kFastest : pace->step;
}

Routine LobbyFrameView::CountUp() {
    // The last step may overshoot: 120 in steps of 50 shows 150 added for a frame, until
    // GoldRefresh writes the true balance. With nothing to add, the loop is skipped and the taps
    // come back at once.
    while (addmoney > 0) {
        nowMoney += movegab;
        addmoney -= movegab;
        MyGold->Text = std::to_string(nowMoney);
        co_await NextFrame();
    }
    GoldRefresh();
    MyGold->Color = orgColor;
    GameModel::Instance->m_isTouch = true;
}

void LobbyFrameView::GoldRefresh() const {
    MyGold->Text = std::to_string(GameModel::Instance->GameData.MyGold);
}

void LobbyFrameView::StarReFresh() const {
    MyStar->Text = std::to_string(GameModel::Instance->GameData.MyStar);
}

} // namespace palq
