/*
 * Chooses between a free, an ad and a gold continue at each refresh, and keeps the chosen event in
 * ContinueEvent for the press to raise. Two flags stop repeated presses: activeContinue lets one
 * continue through until it is armed again, and inputEnable lets one exit or restart through until
 * the next Init. Leaving takes two steps, as the exit or restart event waits until the popup view
 * model reports a close. An offer forced by the console lasts until the next refresh.
 */
#include "game/screens/match/GameContinuePopup.hpp"

#include <array>

#include "engine/ui/Label.hpp"
#include "game/core/settings/DevelopmentSetting.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/flow/GameModel.hpp"
#include "game/flow/MatchPrices.hpp"
#include "game/match/rules/MatchModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/popups/PopupControllers.hpp"
#include "game/screens/popups/PopupViewModel.hpp"
#include "messaging/Events.hpp"

namespace palq {
namespace {

constexpr int kTextKeepPlaying = 58;
/// By continue type.
constexpr std::array kReasonTexts{44, 44, 44, 46, 46, 47, 47, 40};

} // namespace

void GameContinuePopup::OnCreate() {
    Gold->PropertyChanged.Add({this, &GameContinuePopup::nowGoldSetting});
}

void GameContinuePopup::OnPause(bool paused) {
    // Coming back to the app arms the continue button again, so that a press made before the pause
    // cannot leave it dead.
    if (!paused) {
        activeContinue = true;
    }
}

void GameContinuePopup::Init() {
    title->Text = fmt::format("LEVEL {0}", MatchModel::Instance->SelectLevel);
    inputEnable = true;
    OfferAgain();
    // Comes last, so that listeners find the offer already chosen.
    InitEvent();
}

void GameContinuePopup::OfferAgain() {
    activeContinue = true;
    Refresh();
}

void GameContinuePopup::Refresh() {
    simulateStatus = GameContinueStatus::None;
    nowGoldSetting();
    ShowReason();
    HideOffers();

    const bool singleAttempt = SingleAttempt->Value();
    // There are three layouts: an offer with its two buttons, a restart alone for RestartOnly, and
    // a leave button alone for a single attempt, which wins over RestartOnly.
    const bool offered = continueType != ContinueTypes::RestartOnly && !singleAttempt;
    KeepPlayButton->SetActive(offered);
    KeepPlayRestartButton->SetActive(offered);
    GameOverRestartButton->SetActive(!offered && !singleAttempt);
    GameOverLeaveButton->SetActive(singleAttempt);
    BG->SetActive(offered);
    BGLarge->SetActive(!offered);
    if (!offered) {
        return;
    }
    if (IsContinueFree()) {
        ShowOffer(*continueFree, *continueFree_Label, ContinueFreeEvent);
        return;
    }

    // Needed even when an ad is offered, because IsGoldShort compares the gold with this price if
    // the ad is no longer ready.
    continuePrice = MatchPrices::Continue(failCnt);
    continueGold_Price->Text = std::to_string(continuePrice);
    Log::Debug("failCnt ::: {}", failCnt);
    if (IsAdAtHand()) {
        ShowOffer(*continueAds, *continueAds_Label, ContinueAdEvent);
    } else {
        ShowOffer(*continueGold, *continueGold_Label, ContinueGoldEvent);
    }
}

void GameContinuePopup::nowGoldSetting() {
    nowgold->Text = std::to_string(GameModel::Instance->GameData.MyGold);
}

bool GameContinuePopup::IsContinueFree() const {
    // The limit is inclusive: with 10, levels up to 10 continue free and level 11 does not.
    return Game->GameContinueByAdsMaxLevel >= MatchModel::Instance->SelectLevel;
}

bool GameContinuePopup::IsAdAtHand() const {
    // With a limit of 2, the first and second fails may be paid by an ad, and the third costs
    // gold.
    return Game->GameContinueByAdsMaxFailCount >= failCnt && AdSystem::Instance->IsReady(AdSystem::AdType::Reward);
}

void GameContinuePopup::ShowReason() {
    // A type without an entry leaves the label's text as it was.
    if (continueType >= 0 && continueType < std::ssize(kReasonTexts)) {
        infotxt->Text = LocalizedText(kReasonTexts[continueType]);
    }
}

void GameContinuePopup::HideOffers() {
    for (const Ref<SceneObject>& offer : {continueFree, continueAds, continueGold}) {
        offer->SetActive(false);
    }
}

// Hides the other offers itself, because the console's setters call it without a refresh.
void GameContinuePopup::ShowOffer(SceneObject& button, ui::Label& caption, Ref<GameEvent> event) {
    HideOffers();
    button.SetActive(true);
    caption.Text = LocalizedText(kTextKeepPlaying);
    ContinueEvent = std::move(event);
}

void GameContinuePopup::ContinueMatch() {
    // Reads and clears the flag in one step, so a second tap does nothing until the button is
    // armed again.
    if (!std::exchange(activeContinue, false)) {
        return;
    }
    SoundSystemImpl::Instance().PlaySfx("AFX_PropsBuyButton");
    if (IsGoldShort()) {
        OpenShopPopup();
    } else {
        ContinueEvent->Raise();
    }
}

bool GameContinuePopup::IsGoldShort() const {
    // A forced offer decides alone, whatever gold the player has.
    if (simulateStatus != GameContinueStatus::None) {
        return simulateStatus == GameContinueStatus::GoldNotEnough;
    }
    // The offer that the last refresh chose is the one raised, but only an ad that is there now spares the gold: an
    // offered ad that has gone since would fail, and the gold be asked for next. A preview charges nothing.
    return !IsContinueFree() && !IsAdAtHand() && !DevelopmentSetting->ActivePreviewOption() &&
           GameModel::Instance->Gold->Value() < continuePrice;
}

void GameContinuePopup::OpenShopPopup() {
    // No continue event was raised, so the button has to work again once the player is back from
    // the shop.
    activeContinue = true;
    PopupViewModel::INSTANCE().Open(PopupSlot::kShop);
}

void GameContinuePopup::Click_EndGame() {
    SoundSystemImpl::Instance().PlaySfx("AFX_PropsBuyButton");
    Controller().Popup_pop();
    PopupViewModel::INSTANCE().Open(PopupSlot::kGameOver);
}

void GameContinuePopup::EndMatch() {
    // Shared with RestartMatch: whichever is pressed first wins, and only one leaving event is
    // raised.
    if (std::exchange(inputEnable, false)) {
        PopupViewModel::INSTANCE().ShowAds();
        Controller().MoveToExit();
        RaiseOnceClosed(ExitEvent);
    }
}

void GameContinuePopup::RestartMatch() {
    if (std::exchange(inputEnable, false)) {
        Controller().MoveToBottom();
        RaiseOnceClosed(RestartEvent);
    }
}

void GameContinuePopup::RaiseOnceClosed(Ref<GameEvent> event) {
    leavingEvent = std::move(event);
    PopupViewModel::INSTANCE().OnClosePopupEvent->RegisterListener({this, &GameContinuePopup::OnClosed});
}

void GameContinuePopup::OnClosed() {
    // Without this, the next popup to close would raise the leaving event again.
    PopupViewModel::INSTANCE().OnClosePopupEvent->UnregisterListener({this, &GameContinuePopup::OnClosed});
    leavingEvent->Raise();
}

void GameContinuePopup::SpecialiconClick() {
    PopupViewModel::INSTANCE().Open(PopupSlot::kPackages);
}

void GameContinuePopup::SetFree() {
    simulateStatus = GameContinueStatus::Free;
    ShowOffer(*continueFree, *continueFree_Label, ContinueFreeEvent);
}

void GameContinuePopup::SetAd() {
    simulateStatus = GameContinueStatus::Ad;
    ShowOffer(*continueAds, *continueAds_Label, ContinueAdEvent);
}

void GameContinuePopup::SetGold(bool hasGold) {
    simulateStatus = hasGold ? GameContinueStatus::GoldEnough : GameContinueStatus::GoldNotEnough;
    // Without enough gold the current event is kept, as IsGoldShort sends the press to the shop
    // before any event is raised.
    ShowOffer(*continueGold, *continueGold_Label, hasGold ? ContinueGoldEvent : ContinueEvent);
}

BannerPopupController& GameContinuePopup::Controller() const {
    return *Object().Get<BannerPopupController>();
}

} // namespace palq
