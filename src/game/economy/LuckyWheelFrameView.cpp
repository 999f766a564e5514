/*
 * Copies shared variables onto the objects of the wheel's screen. A change of visibility, of an
 * offered spin or of the spin state redraws the whole screen through Refresh, while the gold and
 * the countdown text update just their own labels. The banner rule is applied before the layout,
 * which makes room for the banner where needed.
 */
#include "game/economy/LuckyWheelFrameView.hpp"

#include "engine/ui/Button.hpp"
#include "game/core/settings/GameSettings.hpp"
#include "game/economy/LuckyWheelViewModel.hpp"
#include "game/flow/GameModel.hpp"
#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/layout/AdsAnchorController.hpp"
#include "game/screens/layout/AdsHeightController.hpp"

namespace palq {
namespace {

bool UsesBanner(const GameSettings& settings) {
    return settings.BannerAdOptionsInLuckyWheel.Use && !GameModel::Instance->GameData.IsAdsFree;
}

} // namespace

// A banner already on show is left as it is, so when several callers apply the rule in turn, the
// location of the first one stands.
void ApplyLuckyWheelBannerRule(const GameSettings& settings, const std::string& location) {
    AdSystem& ads = *AdSystem::Instance;
    if (!UsesBanner(settings)) {
        ads.Hide(AdSystem::AdType::Banner);
    } else if (!ads.IsShowing(AdSystem::AdType::Banner)) {
        ads.Show(AdSystem::AdType::Banner, location);
    }
}

void LuckyWheelFrameView::SetVisible(bool visible) const {
    VisibleRoot->SetActive(visible);
    ShowGold();
    // The buttons are switched before CoverButtons runs, because it reads which of them are
    // active.
    SpinFreeButton->SetActive(VisibleSpinFree->Value());
    SpinAdButton->SetActive(VisibleSpinAd->Value());
    SpinGoldButton->SetActive(VisibleSpinGold->Value());
    CoverButtons();
    ApplyLuckyWheelBannerRule(*GameSettings, "LuckyWheelFrameView");
    Resize();
}

void LuckyWheelFrameView::Resize() const {
    // With no banner, or with one that lies over the screen, the controllers go back to their own
    // layout instead of taking the banner's size.
    const bool makesRoom = UsesBanner(*GameSettings) && !GameSettings->BannerAdOptionsInLuckyWheel.Overlay;
    const auto fit = [&](const auto& controllers) {
        for (const auto& controller : controllers) {
            makesRoom ? controller->Resize(BannerWidth->Value(), BannerHeight->Value()) : controller->Reset();
        }
    };
    fit(Object().GetAllInChildren<AdsHeightController>());
    fit(Object().GetAllInChildren<AdsAnchorController>());
}

void LuckyWheelFrameView::OnStart() {
    for (const auto& length : {BannerWidth, BannerHeight}) {
        length->PropertyChanged.Add({this, &LuckyWheelFrameView::Resize});
    }
    for (const auto& flag : {Visibility, VisibleSpinAd, VisibleSpinFree, VisibleSpinGold}) {
        flag->PropertyChanged.Add({this, &LuckyWheelFrameView::Refresh});
    }
    SpinState->PropertyChanged.Add({this, &LuckyWheelFrameView::Refresh});
    SpinFreeStatus->PropertyChanged.Add({this, &LuckyWheelFrameView::ShowStatus});
    Gold->PropertyChanged.Add({this, &LuckyWheelFrameView::ShowGold});
    // The subscriptions report later changes, so the values already set are drawn once here.
    Refresh();
}

void LuckyWheelFrameView::Refresh() const {
    // While the screen is taken down, the banner already belongs to the next one.
    if (IsLive()) {
        SetVisible(Visibility->Value());
    }
}

void LuckyWheelFrameView::CoverButtons() const {
    using enum LuckyWheelSpinState;
    const auto state = ParseEnum<LuckyWheelSpinState>(SpinState->Value());
    // Other states, such as Start and End, leave the covers and the exit as they were.
    if (state != Prepare && state != Spinning && state != Blocked) {
        return;
    }
    for (const auto& [button, cover] : {std::pair{SpinFreeButton, SpinFreeButtonDisable},
                                        {SpinAdButton, SpinAdButtonDisable},
                                        {SpinGoldButton, SpinGoldButtonDisable}}) {
        // While spinning or blocked, all three covers go on. In Prepare a cover comes off where
        // its button is active, and that of a hidden button is not touched.
        if (state != Prepare || button->IsActive()) {
            cover->SetActive(state != Prepare);
        }
    }
    // A blocked wheel can still be left; a turning one cannot, since its prize is yet to be paid.
    ExitButton->Get<ui::Button>()->SetInteractable(state != Spinning);
}

void LuckyWheelFrameView::ShowStatus() const {
    SpinFreeStatusRoot->SetActive(!SpinFreeStatus->Value().empty());
    SpinFreeStatusLabel->Text = SpinFreeStatus->Value();
}

} // namespace palq
