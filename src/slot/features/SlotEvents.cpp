#include "slot/features/SlotEvents.hpp"

#include "engine/core/Log.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/sound/SoundMaster.hpp"
#include "toolkit/windows/GuiController.hpp"
#include "wheel/FortuneWheelInstantiator.hpp"

namespace palq::slot {
namespace {

void Play(const AudioClip& clip) {
    if (toolkit::SoundMaster::Instance) {
        toolkit::SoundMaster::Instance->PlayClip(0, clip);
    }
}

} // namespace

bool SlotEvents::MiniGameStarted() const {
    return Instantiator && Instantiator->MiniGame();
}

void SlotEvents::AddLevelProgress(float progress) const {
    if (!SlotPlayer::Instance) {
        Log::Error("Level progress was earned with no wallet to take it");
        return;
    }
    SlotPlayer::Instance->AddLevelProgress(progress);
    Play(winCoinsSound);
}

void SlotEvents::ShowChestMiniGame() const {
    if (!toolkit::GuiController::Instance) {
        Log::Error("The chests cannot open without a window controller");
        return;
    }
    if (!chestsTemplate) {
        Log::Error("The chests have no popup");
        return;
    }
    toolkit::GuiController::Instance->ShowPopUp(chestsTemplate);
}

void SlotEvents::ShowFortuneWheel() {
    if (!Instantiator) {
        Log::Error("The bonus wheel has no instantiator");
        return;
    }
    Play(bonusSound);
    // Registered once however often the wheel is shown, so that each result is paid once.
    const Callback<int, bool> pay{this, &SlotEvents::PayWheelResult};
    if (!Instantiator->SpinResultEvent.Contains(pay)) {
        Instantiator->SpinResultEvent.Add(pay);
    }
    Instantiator->Create(autoStartMiniGame);
    if (const Ref<wheel::WheelController> wheel = Instantiator->MiniGame()) {
        wheel->SetBlocked(autoStartMiniGame, autoStartMiniGame);
    }
}

void SlotEvents::PayWheelResult(int coins, bool) const {
    if (SlotPlayer::Instance) {
        SlotPlayer::Instance->AddCoins(coins);
    } else {
        Log::Error("The bonus wheel won {} coins with no wallet to take them", coins);
    }
}

} // namespace palq::slot
