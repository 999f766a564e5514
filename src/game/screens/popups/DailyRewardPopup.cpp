/*
 * Draws a random reward from the table, shows it and offers to double it for an ad. Init clears
 * the last showing, draws anew and then offers the ad at once or starts a routine that waits for
 * one. The drawn type and count stay in public fields, which DoubleReward updates after the ad;
 * nothing here adds them to the player's balance.
 */
#include "game/screens/popups/DailyRewardPopup.hpp"

#include "engine/core/Random.hpp"
#include "engine/text/Text.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/platform/analytics/FirebaseManager.hpp"
#include "game/screens/popups/PopupControllers.hpp"

namespace palq {
namespace {

constexpr int kTextConfirm = 10;
constexpr int kTextFirstPowerItem = 48;
constexpr int kTextTitle = 119;
constexpr const char* kAdLocation = "DailyRewardPopup";
constexpr const char* kDoubled = "x2";

bool IsAdReady() {
    return AdSystem::Instance->IsReady(AdSystem::AdType::Reward);
}

} // namespace

void DailyRewardPopup::Init() {
    // The effect and the cover are switched on by DoubleReward, so a reused popup has to put both
    // away again.
    SplashCoinEffect->Object().SetActive(false);
    SplashCoinEffect->Stop();
    title->Text = LocalizedText(kTextTitle);
    button->Text = LocalizedText(kTextConfirm);
    RewardCover->Object().SetActive(false);
    DailyRewardSetting();

    if (IsAdReady()) {
        OfferAd();
    } else {
        ShowAdButton(false);
        StartRoutine(OfferAdWhenReady());
    }
}

void DailyRewardPopup::DailyRewardSetting() {
    // With five rows the draw gives index 0 to 3. With one row the upper bound is raised from 0 to
    // 1, which gives index 0. An empty table makes at() throw.
    const std::vector<DailyReward>& rows = TableDatabaseSystem::Instance().m_DailyReward;
    // The table's last row is drawn only when it is the only one.
    const DailyReward& row = rows.at(Random::Range(0, std::max(static_cast<int>(rows.size()) - 1, 1)));
    DailyRewardType = row.type;
    DailyRewardSpr->Object().SetActive(row.type == kPowerItem);
    DailyRewardCoinSpr->Object().SetActive(row.type == kGold);
    if (row.type == kPowerItem) {
        ShowPowerItem(row.reward);
    } else if (row.type == kGold) {
        ShowGold(row.reward);
    }
}

// For a power item the row's reward is a kind and not an amount, so the count is 1. Kind 1 shows
// CashItem2 and text 49. A kind outside the three sprites leaves the picture as it was.
void DailyRewardPopup::ShowPowerItem(int kind) {
    constexpr std::array kSprites{"CashItem1", "CashItem2", "CashItem3"};
    DailyRewardCount = 1;
    itemtype = kind;
    if (kind >= 0 && kind < std::ssize(kSprites)) {
        DailyRewardSpr->SetSpriteName(kSprites.at(kind));
    }
    DailyRewardSpr->UseNativeSize();
    DailyRewardLabel->Text = LocalizedText(kTextFirstPowerItem + kind);
    AdsRewardText->Text = kDoubled;
}

// For 100 gold the ad button reads "x2" under MultipleValue and "100" otherwise, which is the gold
// that doubling would add.
void DailyRewardPopup::ShowGold(int amount) {
    DailyRewardCount = amount;
    DailyRewardLabel->Text = fmt::to_string(amount);
    const bool asMultiple = DailyRewardGoldByAdsFormat == palq::DailyRewardGoldByAdsFormat::MultipleValue;
    AdsRewardText->Text = asMultiple ? kDoubled : fmt::to_string(amount);
}

void DailyRewardPopup::ShowAdButton(bool shown) const {
    AdsRewardButton->SetActive(shown);
    // The grid is laid out again because one of its entries has just come or gone.
    RewardGrid->Reposition();
}

// Both ways to an offer pass through here, so an impression is logged when the button appears and
// not when the popup opens.
void DailyRewardPopup::OfferAd() const {
    ShowAdButton(true);
    FirebaseManager::Instance().Log(FirebaseEventName::RewardImpression,
                                    {{FirebaseEventParameterName::Location, std::string(kAdLocation)}});
}

Routine DailyRewardPopup::OfferAdWhenReady() {
    co_await Until(&IsAdReady);
    OfferAd();
}

void DailyRewardPopup::OnClickAddReward() {
    AdSystem::Instance->Show(AdSystem::AdType::Reward, kAdLocation, {this, &DailyRewardPopup::DoubleReward});
}

void DailyRewardPopup::DoubleReward() {
    // The cap depends on the type. Below it, 100 gold becomes 200 and one item becomes 2.
    DailyRewardCount = MultiplyAmount(DailyRewardCount, 2, DailyRewardType == kGold ? kMostGold : kMostItems);
    if (DailyRewardType == kPowerItem) {
        // A power item's label holds its name, so the count is appended; a gold label holds only
        // the amount and is replaced.
        DailyRewardLabel->Text += LeftToRight(fmt::format("x{}", DailyRewardCount));
    } else if (DailyRewardType == kGold) {
        SplashCoinEffect->Object().SetActive(true);
        SplashCoinEffect->Play();
        DailyRewardLabel->Text = fmt::to_string(DailyRewardCount);
    }
    RewardCover->Object().SetActive(true);
    // Withdraws the offer, so that the button does not invite a second doubling in the same
    // showing.
    ShowAdButton(false);
}

void DailyRewardPopup::BackButtonClick() {
    Object().Get<ParentPopupController>()->MoveToBottom();
}

} // namespace palq
