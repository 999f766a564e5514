/*
 * Runs a visit to the lobby from the start event: Enter lays out the anchors, publishes the
 * player's state through shared variables, settles the banner ad and then looks for a notice to
 * open. Layout and banner both go by the settings and the IsAdsFree flag, so room is made when a
 * banner is wanted, not when one has loaded. The count of closed ads is remembered between visits,
 * so that one closed ad doesn't bring up the offer twice.
 */
#include "game/screens/lobby/LobbyViewModel.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/Screen.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/CustomerSettings.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/settings/OSSettings.hpp"
#include "game/core/tables/TableDatabaseSystem.hpp"
#include "game/flow/GameModel.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/platform/store/GpcReviewRequester.hpp"
#include "game/platform/store/InAppPurchaser.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "game/screens/popups/ReviewPopup.hpp"
#include "services/Device.hpp"
#include "services/Services.hpp"

namespace palq {

using enum AdSystem::AdType;

void LobbyViewModel::OnCreate() {
    screenHeight = Screen::Height();
    // Kept before OnResize first moves the anchors, since it works out each target from these
    // offsets; both lists share their indexes.
    for (const Ref<ui::Anchor>& anchor : Anchors) {
        DefaultAnchorOffsets.push_back(anchor->RelativeOffset());
    }
    StartCommand->RegisterListener({this, &LobbyViewModel::Enter});
    ResizeCommand->RegisterListener({this, &LobbyViewModel::OnResize});
    RequestAdFreeCommand->RegisterListener(&LobbyViewModel::RequestAdFree);
    SetEnableNoticeCommand->RegisterListener({EnableNotice, &BoolVariable::SetValue});
}

void LobbyViewModel::Enter() {
    OnResize();
    FirstPlay->SetValue(GameModel->FirstPlay->Value());
    CurrentLevel->SetValue(GameModel->GameData.CurrentLevel);
    ShowOrHideBanner();
    const bool offersSharing = GameSettings->GameShare && !GameModel->GameData.ShareChecked;
    LobbyFrameView::instance->Share_icon->SetActive(offersSharing);

    // While another popup is up, the closed-ad count is not caught up either, so the offer can
    // still come on a later visit.
    if (EnableNotice->Value() && !PopupViewModel::INSTANCE().IsDisplayingPopup()) {
        OpenDueNotice();
    }
    Notice->SetValue(ToString(NoticeType::None));
    if (GameModel->FirstPlay->Value() && GameSettings->PlayFirstOptions.AutoStartFirstLevel) {
        FirstLevelAutoStart->SetValue(true);
    }
    Log::Debug("WorldViewMode::Start: EnableNotice: {0}, Notice: {1}", EnableNotice->Value(), Notice->Value());
}

void LobbyViewModel::ShowOrHideBanner() const {
    AdSystem& ads = *AdSystem::Instance;
    if (GameModel->GameData.IsAdsFree || !GameSettings->BannerAdOptionsInLobby.Use) {
        ads.Hide(Banner);
    } else if (!ads.IsShowing(Banner)) {
        ads.Show(Banner, "LobbyViewModel");
    }
}

void LobbyViewModel::OpenDueNotice() {
    PopupViewModel& popups = PopupViewModel::INSTANCE();
    // The ad-free offer goes before the review. If AdsFreeAlarmSetting declines, the review still
    // waits for another visit.
    if (IsSawImpressionAds() || IsForceAdsFreeAlarm()) {
        // Caught up before the setting is asked, so a declined offer is used up as well. With 0
        // remembered and 1 ad closed the offer is due; afterwards it is 1 against 1 until another
        // ad closes.
        lastAutoImpressionAdsClosedCount = popups.AutoImpressionAdsClosedCount;
        if (popups.AdsFreeAlarmSetting()) {
            PlayerPrefsModel::SetInt("AdFreePopupCount", ++GameModel->GameData.AdsFreeAlarmDisplayCount);
            popups.Open(PopupSlot::kAdFreeOffer);
            Notice->SetValue(ToString(NoticeType::AdFreeNotice));
        }
    } else if (IsImpressionReview()) {
        popups.Popup<ReviewPopup>(PopupSlot::kReview)->OnHappy = {this, &LobbyViewModel::RequestReview};
        popups.Open(PopupSlot::kReview);
        Notice->SetValue(ToString(NoticeType::ReviewNotice));
    }
}

bool LobbyViewModel::IsNotOverlayBannerShowing() const {
    const BannerAdOptions& banner = GameSettings->BannerAdOptionsInLobby;
    return banner.Use && !banner.Overlay && !GameModel->GameData.IsAdsFree;
}

bool LobbyViewModel::IsSawImpressionAds() const {
    return lastAutoImpressionAdsClosedCount != PopupViewModel::INSTANCE().AutoImpressionAdsClosedCount;
}

bool LobbyViewModel::IsForceAdsFreeAlarm() const {
    const BaseDevelopmentOption* option = DevelopmentSetting->ActiveOption();
    return option && option->ForceAdsFreeAlarm;
}

bool LobbyViewModel::IsRemindingReview() const {
    return GameModel->GameData.ReviewImpression && !GameModel->GameData.ReviewResponse;
}

bool LobbyViewModel::IsImpressionReview() const {
    constexpr std::int64_t kSecondsPerDay = 86400;
    if (const auto* option = DevelopmentSetting->ActiveFeatureOption(); option && option->ForceImpressionReview) {
        return true;
    }
    if (GameModel->GameData.ReviewResponse || !GameSettings->UseReviewRequest) {
        return false;
    }
    const ReviewRequestCondition& condition = GameSettings->ReviewRequestCondition;
    const std::int64_t now = ReviewPopup::Now();
    // With no time stored, `last` equals now, so a wait of one day or more has not passed yet.
    const std::int64_t last = PlayerPrefsModel::GetLong("ReviewImpressionTime", now);
    const int days = IsRemindingReview() ? condition.DaysReminding : condition.DaysUntilRequest;
    const MatchModel* match = MatchModel::Instance.Get();
    const int lastStars = match ? match->StarCount : 0;
    // All three must hold. With a wait of 3 days, now must be at least 259200 seconds past `last`.
    // Without a match lastStars is 0, which fails any positive minimum.
    return lastStars >= condition.MinimalLastGetStarCountUntilRequest && now - days * kSecondsPerDay >= last &&
           CurrentLevel->Value() >= condition.MinimalLevelUntilRequest;
}

void LobbyViewModel::RequestReview() const {
    if (GameSettings->UseReviewApi) {
        GpcReviewRequester->Request();
    } else if (const std::string url = Customer->GetApplicationUrl(OSSettings->Value().RuntimePlatform); !url.empty()) {
        Services::Device().OpenAddress(url);
    }
}

void LobbyViewModel::RequestAdFree() {
    constexpr int kAdFreeRow = 5;
    // The product is found by this fixed row, so moving rows in the shop table changes what the
    // button buys.
    InAppPurchaser::Instance->BuyProduct(TableDatabaseSystem::Instance().m_ShopProducts.at(kAdFreeRow).ProductId);
}

void LobbyViewModel::OnResize() {
    constexpr float kSlideSeconds = 0.2f;
    const auto activeHeight = static_cast<float>(uiRoot->ActiveHeight());
    // Turns screen pixels into layout units. With an active height of 1280 on a 1920 pixel screen,
    // a banner 150 pixels high becomes 100 units, and `room` is 100 / 1280, about 0.078 of the
    // height.
    const float scale = activeHeight / static_cast<float>(screenHeight);
    const Vec2 size = AdSystem::Instance->GetAdSize(Banner);
    BannerWidth->SetValue(scale * size.x);
    BannerHeight->SetValue(scale * size.y);

    float room = 0;
    if (IsNotOverlayBannerShowing()) {
        Log::Debug("LobbyViewModel::OnResize: screen height: {}, banner: {}x{}, scale: {}, active height: {}, room: {}",
                   screenHeight, size.x, size.y, scale, activeHeight, BannerHeight->Value());
        room = BannerHeight->Value() / activeHeight;
    }
    // Stops a slide still under way, so that two sequences don't pull the same anchors to
    // different places.
    sliding.Kill();
    sliding = Sequence(*this);
    for (std::size_t index = 0; index < Anchors.size(); ++index) {
        const Ref<ui::Anchor> anchor = Anchors[index];
        // Starts from the anchor's present offset but aims at the default one minus `room`, so
        // repeated resizes don't add up, and a `room` of 0 brings it back.
        sliding.Append(Tween::Value(
            anchor, [anchor] { return anchor->RelativeOffset().y; },
            [anchor](float y) { anchor->SetRelativeOffset({anchor->RelativeOffset().x, y}); },
            DefaultAnchorOffsets.at(index).y - room, kSlideSeconds));
    }
}

} // namespace palq
