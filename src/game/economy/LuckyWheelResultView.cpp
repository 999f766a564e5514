/*
 * Puts up a spin's result when its last variable changes, and passes the player's choice on as a
 * command: start again, or pay the prize once more after an ad.
 */
#include "game/economy/LuckyWheelResultView.hpp"

#include "game/screens/popups/NoticePopup.hpp"

namespace palq {

void LuckyWheelResultView::WatchAd() {
    ShowRewardedAd("lucky_wheel_result", {this, &LuckyWheelResultView::Double});
}

void LuckyWheelResultView::Dismiss() const {
    Root->SetActive(false);
    // The start command asks for the next offer of spins.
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
    // Tested again when the ad reports, as a doubled result has withdrawn the offer by then.
    if (SpinResultAd->Value()) {
        RewardAdCommand->Raise();
    }
}

} // namespace palq
