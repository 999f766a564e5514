/*
 * Watches the match state and turns each change into a display or a hide command, which this same
 * class then handles. A display fills the box's variables, marks the offer payable and starts a
 * delayed appearance. The ad button runs a rewarded ad whose two callbacks grant the prize or tell
 * why none came, and they may arrive in either order. The payable flag links these steps: a
 * display sets it, the first reward clears it, and the close reads it after a short wait.
 */
#include "game/economy/InstantAdRewardViewModel.hpp"

#include <numeric>

#include "engine/core/Random.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/economy/Inventory.hpp"
#include "game/economy/OfferConditions.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"

namespace palq {
namespace {

using AdType = AdSystem::AdType;

constexpr int kTextTitle = 201004;
constexpr int kTextNoAdReady = 199;
constexpr int kTextAdNotFinished = 201005;
constexpr const char* kGoldSprite = "item002";
constexpr const char* kLocation = "instant_ad_reward";
/// Some networks report the close before the reward; this long after the close, a reward that has not come never
/// will.
constexpr float kRewardGraceSeconds = 0.5f;

// The kinds the draw chooses from. A kind added here needs a case in GetBoostItemSprite too, or
// its picture name stays empty.
constexpr std::array kBoostItems{BoostItemType::BombDrop, BoostItemType::LineCandy, BoostItemType::MovePlus};

bool EndsLevel(const std::string& matchState) {
    return matchState == ToString(MatchState::GameClear) || matchState == ToString(MatchState::GameFail);
}

} // namespace

void InstantAdRewardViewModel::OnCreate() {
    MatchModel->State->PropertyChanged.Add({this, &InstantAdRewardViewModel::UpdateCondition});
    DisplayCommand->RegisterListener({this, &InstantAdRewardViewModel::OnDisplay});
    HideCommand->RegisterListener({this, &InstantAdRewardViewModel::OnHide});
    ConfirmCommand->RegisterListener({this, &InstantAdRewardViewModel::OnConfirm});
    RewardAdCommand->RegisterListener({this, &InstantAdRewardViewModel::OnReward});
    UpdateConditionCommand->RegisterListener({this, &InstantAdRewardViewModel::UpdateCondition});
}

// Removes the same six subscriptions that OnCreate adds, so a change to one list belongs in both.
void InstantAdRewardViewModel::OnDestroy() {
    MatchModel->State->PropertyChanged.Remove({this, &InstantAdRewardViewModel::UpdateCondition});
    DisplayCommand->UnregisterListener({this, &InstantAdRewardViewModel::OnDisplay});
    HideCommand->UnregisterListener({this, &InstantAdRewardViewModel::OnHide});
    ConfirmCommand->UnregisterListener({this, &InstantAdRewardViewModel::OnConfirm});
    RewardAdCommand->UnregisterListener({this, &InstantAdRewardViewModel::OnReward});
    UpdateConditionCommand->UnregisterListener({this, &InstantAdRewardViewModel::UpdateCondition});
}

void InstantAdRewardViewModel::UpdateCondition() {
    // The box goes with the level's end: once play goes on, or another level is prepared, the offer is gone.
    if (IsOffered(MatchModel->State->Value())) {
        DisplayCommand->Raise("");
    } else {
        HideCommand->Raise();
    }
}

// The tests stop at the first that fails, so in mid-level the match state alone decides. A free
// spin waiting at the lucky wheel holds the offer back. The required level itself is included:
// with a value of 10, level 10 gets the offer and level 9 does not.
bool InstantAdRewardViewModel::IsOffered(const std::string& matchState) const {
    if (TestMode) {
        return EndsLevel(matchState);
    }
    return EndsLevel(matchState) && !TimeSystem::Instance().LuckyWheelRewardAvailable->Value() &&
           GetBoostItemCount() == 0 && !IsAutoImpressionAdsShowState() && !IsGoldBoxLevel() &&
           AdSystem::Instance->IsReady(AdType::Reward) && offers::CurrentLevel() >= BoostItemRequireLevel->Value();
}

// Sums over all kinds, so counts of 0, 1, 0 already rule the offer out.
int InstantAdRewardViewModel::GetBoostItemCount() const {
    const std::vector<int>& counts = GameModel->GameData.MyBoostItemCounts;
    return std::accumulate(counts.begin(), counts.end(), 0);
}

bool InstantAdRewardViewModel::IsAutoImpressionAdsShowState() const {
    return offers::IsAutoImpressionAdsDue(*GameSettings, *GameModel);
}

bool InstantAdRewardViewModel::IsGoldBoxLevel() const {
    return offers::IsGoldBoxLevel();
}

BoostItemType InstantAdRewardViewModel::GetRandomBoostItem() {
    return kBoostItems.at(Random::Range(0, static_cast<int>(kBoostItems.size())));
}

std::string InstantAdRewardViewModel::GetBoostItemSprite(BoostItemType type) {
    switch (type) {
    case BoostItemType::BombDrop:
        return "item005";
    case BoostItemType::LineCandy:
        return "item006";
    case BoostItemType::MovePlus:
        return "item007";
    case BoostItemType::None:
        break;
    }
    return "";
}

// Fills the variables first and starts the delay last, so that the box comes up complete. A second
// display during the delay passes the check below, draws a booster anew and starts the wait from
// the beginning.
void InstantAdRewardViewModel::OnDisplay(const std::string& /*message*/) {
    // Filling the box anew while it is on show would let one offer be paid twice.
    if (Visibility->Value()) {
        return;
    }
    RewardGold->Value().Count = kRewardGold;
    RewardGold->Value().ImageName = kGoldSprite;
    const BoostItemType booster = GetRandomBoostItem();
    const RewardItem item{.PowerItem = PowerItemType::None,
                          .BoostItem = booster,
                          .BoostItemImageName = GetBoostItemSprite(booster),
                          .Count = 1};
    RewardItems->SetValue({std::make_shared<RewardItem>(item)});
    Title->SetValue(LocalizedText(kTextTitle));
    Message->SetValue("");
    Location->SetValue(kLocation);
    EnableAd->SetValue(true);
    Rewarded->SetValue(false);
    // Opens this offer for one payment. OnHide leaves the flag alone, so a reward that arrives
    // after the box has gone is still paid.
    payable = true;
    // The handle refers to one routine. Were the earlier one left running, OnHide could no longer
    // stop it.
    showing.Stop();
    showing = StartRoutine(SetDelayedVisible(true));
}

void InstantAdRewardViewModel::OnHide() {
    // A box still on its way would otherwise come up after all, over whatever follows.
    showing.Stop();
    Visibility->SetValue(false);
}

// Once the grant has switched EnableAd off, the button does nothing. An ad that is not ready and
// one that Show refuses end in the same message.
void InstantAdRewardViewModel::OnReward() {
    if (!EnableAd->Value()) {
        return;
    }
    if (!AdSystem::Instance->IsReady(AdType::Reward) ||
        !AdSystem::Instance->Show(AdType::Reward, Location->Value(), {this, &InstantAdRewardViewModel::OnAdRewarded},
                                  {this, &InstantAdRewardViewModel::OnAdClosed})) {
        TellNoReward(kTextNoAdReady);
    }
}

void InstantAdRewardViewModel::OnAdRewarded() {
    // Reads and clears the flag in one step, so a reward reported twice still pays 100 gold and
    // one booster, not 200 and two.
    if (!std::exchange(payable, false)) {
        return;
    }
    Rewarded->SetValue(true);
    Message->SetValue("");
    if (const int gold = RewardGold->Value().Count; gold > 0) {
        LobbyFrameView::instance->GoldSetting(gold);
    }
    for (const auto& item : RewardItems->Value()) {
        // The entry made by OnDisplay has a booster and the power item None, which the second call
        // ignores.
        IncreaseBoostItem(item->BoostItem, item->Count);
        IncreasePowerItem(item->PowerItem, item->Count);
    }
    EnableAd->SetValue(false);
}

void InstantAdRewardViewModel::OnAdClosed() {
    Rewarded->SetValue(false);
    StartRoutine(TellIfUnpaid());
}

void InstantAdRewardViewModel::TellNoReward(int text) const {
    Message->SetValue(LocalizedText(text));
}

Routine InstantAdRewardViewModel::TellIfUnpaid() {
    co_await Seconds(kRewardGraceSeconds);
    // Both hold as long as no grant has run. A reward that comes even later still pays, and
    // OnAdRewarded then clears this message.
    if (payable && EnableAd->Value()) {
        TellNoReward(kTextAdNotFinished);
    }
}

// Does not check again after the wait whether the box is still wanted; OnHide has to stop it
// through its handle.
Routine InstantAdRewardViewModel::SetDelayedVisible(bool visible) {
    co_await Seconds(DisplayDelayTime->Value());
    Visibility->SetValue(visible);
}

} // namespace palq
