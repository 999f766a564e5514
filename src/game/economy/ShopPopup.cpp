/*
 * Runs the coin shop: it draws the product cells, offers free gold for a rewarded ad and pays gold
 * into the player's balance. The ad's callback, AdsRewardResult, pays the current free reward and
 * resets its timer. FreeRewardSetting then works out the free section anew and, while the cooldown
 * lasts, starts a routine that updates the label each second and calls it again at the end.
 */
#include "game/economy/ShopPopup.hpp"

#include "engine/core/DateTime.hpp"
#include "engine/core/Strings.hpp"
#include "engine/text/Text.hpp"
#include "game/core/save/AmountCaps.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/core/time/TimeSystem.hpp"
#include "game/economy/ShopItem.hpp"
#include "game/economy/StoreFront.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"
#include "game/screens/popups/NoticePopup.hpp"
#include "game/screens/popups/PopupControllers.hpp"
#include "game/screens/popups/PopupViewModel.hpp"

namespace palq {
namespace {

constexpr int kTextTitle = 129;
constexpr int kTextGoldReceived = 200025;
constexpr int kMostPopularRow = 1;
constexpr int kBestValueRow = 4;

bool IsRewardedAdReady() {
    return AdSystem::Instance->IsReady(AdSystem::AdType::Reward);
}

bool IsCoolingDown() {
    return !TimeSystem::Instance().FreeRewardAvailable->Value();
}

} // namespace

void ShopPopup::Init() {
    // Both sections can switch FreeCoinBlock, but a disabled wheel section leaves it alone, so
    // FreeRewardSetting has the say here.
    LuckyWheelRewardSetting(false);
    FreeRewardSetting(UseFreeReward->Value());
    GridSetting();
    ShowGoldAtRest(*m_nowgold);
    titletxt->Text = LocalizedText(kTextTitle);
    PopupViewModel::INSTANCE().shoppopchk = true;
    btn_Restore->SetActive(false);
}

void ShopPopup::GridSetting() const {
    const auto& rows = TableDatabaseSystem::Instance().m_ShopProducts;
    // The last row sells the end of the ads and has its own type of cell, so the loop stops before
    // it: six rows fill cells 0 to 4.
    for (int index = 0; index < std::ssize(rows) - 1; ++index) {
        const ShopProductData& row = rows[index];
        ShopItem& cell = *m_Grid->Object().Children().at(index)->Get<ShopItem>();
        cell.Init(index);
        if (TimeSystem::Instance().SuperSaleTime) {
            cell.SaleGoldSetting(row.Gold, row.SaleGold);
        } else {
            cell.GoldSetting(row.Gold);
        }
        cell.displaymostpopular(index == kMostPopularRow);
        cell.displaybestvalue(index == kBestValueRow);
        cell.PaySetting(StorePrice(row.ProductId, row.Price));
    }
    const ShopProductData& adsFree = rows.at(kAdsFreeRow);
    AdFreeCell().Init(kAdsFreeRow);
    AdFreeCell().PaySetting(StorePrice(adsFree.ProductId, adsFree.Price));
    RestoreSetting();
}

ShopItemAdFree& ShopPopup::AdFreeCell() const {
    return *m_Grid->Object().Children().at(kAdsFreeRow)->Get<ShopItemAdFree>();
}

void ShopPopup::RestoreSetting() const {
    // This only puts the cover up; nothing here takes it down again.
    if (GameModel::Instance->GameData.IsAdsFree) {
        AdFreeCell().m_restorebg->Object().SetActive(true);
    }
}

void ShopPopup::LuckyWheelRewardSetting(bool enable) const {
    if (enable) {
        // The block is lifted only while the current state is one of FreeSpinActiveStates; an
        // empty list keeps it up.
        const auto isCurrent = [this](GameStates state) { return ToString(state) == GameState->Value(); };
        FreeCoinBlock->SetActive(std::ranges::none_of(FreeSpinActiveStates, isCurrent));
    }
    LuckyWheelReward->SetActive(enable);
}

void ShopPopup::FreeRewardSetting(bool enable) {
    // Stopping the old countdown first keeps repeated calls from leaving two routines writing to
    // the same label.
    countdown.Stop();
    FreeCoinTime->Object().SetActive(enable && IsCoolingDown());
    FreeReward->SetActive(enable);
    if (!enable) {
        return;
    }
    // Lifting the block takes both a finished cooldown and a ready ad, so it can stay up with no
    // time shown.
    FreeCoinBlock->SetActive(IsCoolingDown() || !IsRewardedAdReady());
    if (IsCoolingDown()) {
        countdown = StartRoutine(UpdateFreeRewardTime());
    }
}

Routine ShopPopup::UpdateFreeRewardTime() {
    while (IsCoolingDown()) {
        // The timers notice the end up to a second late, and the label must not run below zero meanwhile.
        const std::int64_t end = std::max(TimeSystem::Instance().FreeRewardTime->Value(), DateTime::UtcNow().ticks);
        FreeCoinTime->Text = TimeSystem::GetRemainTimeString(end);
        co_await Seconds(1);
    }
    // The block is not simply lifted, since an ad may not be ready yet; the whole section is
    // worked out again.
    FreeRewardSetting(UseFreeReward->Value());
}

void ShopPopup::freecoinclick() {
    ShowRewardedAd("freecoin_in_shop", {this, &ShopPopup::AdsRewardResult});
}

void ShopPopup::freecoinlistclick() const {
    PopupViewModel::INSTANCE().Open(PopupSlot::kFreeReward);
}

void ShopPopup::AdsRewardResult() {
    VideoRewardResultSetting();
    // The row is copied before the reset, so the gold and the cooldown come from the same reward
    // whatever the reset does to the index.
    const FreeRewardData reward =
        TableDatabaseSystem::Instance().FreeRewards.at(GameModel::Instance->GameData.FreeRewardNowIndex);
    if (reward.RewardGold > 0) {
        FreeRewardMessage->SetValue(
            FormatText(LocalizedText(kTextGoldReceived), LeftToRight(std::to_string(reward.RewardGold))));
        GoldSetting(reward.RewardGold);
    }
    UpdateFreeRewardState(TimeSystem::Instance().ResetFreeReward(reward.CoolTime));
}

void ShopPopup::UpdateFreeRewardState(std::string time) {
    FreeCoinTime->Text = std::move(time);
    FreeRewardSetting(UseFreeReward->Value());
}

void ShopPopup::GoldSetting(int rewardmoney) {
    GameModel& game = *GameModel::Instance;
    const int before = game.GameData.MyGold;
    game.SetGold(AddGold(before, rewardmoney));
    // The count-up gets the gain in balance rather than the reward: if 980 plus 50 were held at
    // 1000, addmoney would be 20.
    addmoney = game.GameData.MyGold - before;
    if (IsInState(GameStates::World)) {
        LobbyFrameView::instance->GoldRefresh();
    }
    AddMyGold();
}

void ShopPopup::AddMyGold() {
    if (Object().IsActive()) {
        buycoin->Object().SetActive(false);
    }
    StartCountUp(*m_nowgold);
}

void ShopPopup::ExitClick() const {
    ParentPopupController& controller = *Object().Get<ParentPopupController>();
    if (IsInState(GameStates::WorldMatch)) {
        controller.ComeBackGame();
    } else {
        controller.MoveToBottom();
    }
}

BoostItemType ShopPopup::ConvertToBoostItemType(std::string_view name) {
    return LobbyFrameView::ConvertToBoostItemType(name);
}

PowerItemType ShopPopup::ConvertToPowerItemType(std::string_view name) {
    return LobbyFrameView::ConvertToPowerItemType(name);
}

} // namespace palq
