/*
 * Counts a gold label up frame by frame from the balance before a payment to the balance after it,
 * with a coin effect and a sound, or shows the balance at rest.
 */
#include "game/economy/GoldCountingPopup.hpp"

#include "engine/motion/ParticleSystem.hpp"
#include "game/core/sound/SoundSystemImpl.hpp"
#include "game/flow/GameModel.hpp"
#include "game/screens/lobby/LobbyFrameView.hpp"
#include "game/screens/shell/GameViewModel.hpp"

namespace palq {

bool GoldCountingPopup::IsInState(GameStates state) const {
    return GameViewModel->State->Value() == ToString(state);
}

void GoldCountingPopup::ShowGoldAtRest(ui::Label& label) const {
    SplashCoinEffect->Object().SetActive(false);
    SplashCoinEffect->Stop();
    label.Text = std::to_string(GameModel::Instance->GameData.MyGold);
}

void GoldCountingPopup::StartCountUp(ui::Label& label) {
    if (!Object().IsActive()) {
        return;
    }
    orgColor = label.Color;
    // The payment is already part of MyGold, so the count starts below it: with 1500 held and 500
    // just added, at 1000.
    nowMoney = GameModel::Instance->GameData.MyGold - addmoney;
    SoundSystemImpl::Instance().PlaySfx("AFX_PropsGetCoin");
    movegab = LobbyFrameView::CountUpStep(addmoney);
    SplashCoinEffect->Object().SetActive(true);
    SplashCoinEffect->Play();
    counting.Stop();
    counting = StartRoutine(CountUp(label));
}

Routine GoldCountingPopup::CountUp(Ref<ui::Label> label) {
    while (addmoney > 0) {
        nowMoney += movegab;
        addmoney -= movegab;
        label->Text = std::to_string(nowMoney);
        co_await NextFrame();
    }
    co_await NextFrame();
    // A step that does not divide the amount overshoots, as 10 in steps of 3 ends 2 too high, and
    // writing the real balance corrects that.
    label->Text = std::to_string(GameModel::Instance->GameData.MyGold);
    label->Color = orgColor;
}

} // namespace palq
