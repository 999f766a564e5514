#include "game/economy/LuckyWheelResultView.hpp"

#include "game/platform/ads/AdSystem.hpp"
#include "game/screens/popups/NoticePopup.hpp"

namespace palq {

void LuckyWheelResultView::WatchAd() {
    constexpr int kTextNoAdReady = 199;
    if (AdSystem::Instance->IsReady(AdSystem::AdType::Reward)) {
        AdSystem::Instance->Show(AdSystem::AdType::Reward, "lucky_wheel_result", {this, &LuckyWheelResultView::Double});
    } else {
        ShowNotice(kTextNoAdReady);
    }
}

void LuckyWheelResultView::Dismiss() const {
    Root->SetActive(false);
    StartCommand->Raise();
}

void LuckyWheelResultView::OnStart() {
    // Of a result's variables, this one is written last.
    SpinResultAd->PropertyChanged.Add({this, &LuckyWheelResultView::Show});
}

void LuckyWheelResultView::Show() const {
    Message->Text = SpinResultText->Value();
    Picture->SetSpriteName(SpinResultImage->Value());
    Count->Text = SpinResultCountText->Value();
    DoubleButton->SetActive(SpinResultAd->Value());
    Root->SetActive(true);
    OnShown();
}

void LuckyWheelResultView::Double() const {
    if (SpinResultAd->Value()) {
        RewardAdCommand->Raise();
    }
}

} // namespace palq
