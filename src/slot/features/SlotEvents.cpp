#include "slot/features/SlotEvents.hpp"

#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "slot/features/ChestMiniGamePU.hpp"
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

void SlotEvents::PlayWinCoinsSound() const {
    Play(winCoinsSound);
}

void SlotEvents::OnCreate() {
    Instance = this;
    wheelOwed = Preferences::GetInt(owedWheelKey) > 0;
    chestsOwed = Preferences::GetInt(owedChestsKey);
}

void SlotEvents::OnStart() {
    StartRoutine(ResumeOwedBonuses());
}

Routine SlotEvents::ResumeOwedBonuses() {
    // After the scene's first frame, so that its windows and the wheel's maker are up.
    co_await EndOfFrame();
    if (wheelOwed) {
        OpenWheel();
    }
    for (int owed = chestsOwed; owed > 0; --owed) {
        OpenChests();
    }
}

void SlotEvents::ShowChestMiniGame() {
    if (OpenChests()) {
        Preferences::SetInt(owedChestsKey, Preferences::GetInt(owedChestsKey) + 1);
    }
}

bool SlotEvents::OpenChests() {
    if (!toolkit::GuiController::Instance) {
        Log::Error("The chests cannot open without a window controller");
        return false;
    }
    if (!chestsTemplate) {
        Log::Error("The chests have no popup");
        return false;
    }
    const Ref<ChestMiniGamePU> chests =
        toolkit::GuiController::Instance->ShowPopUp(chestsTemplate).As<ChestMiniGamePU>();
    if (!chests) {
        Log::Error("The chests' popup holds no chests");
        return false;
    }
    chests->PaidEvent.Add({this, &SlotEvents::ChestsPaid});
    return true;
}

void SlotEvents::ChestsPaid(int) const {
    const int owed = Preferences::GetInt(owedChestsKey) - 1;
    if (owed > 0) {
        Preferences::SetInt(owedChestsKey, owed);
    } else {
        Preferences::DeleteKey(owedChestsKey);
    }
}

void SlotEvents::ShowFortuneWheel() {
    if (!Instantiator) {
        Log::Error("The bonus wheel has no instantiator");
        return;
    }
    Play(bonusSound);
    if (OpenWheel()) {
        Preferences::SetInt(owedWheelKey, 1);
    }
}

bool SlotEvents::OpenWheel() {
    if (!Instantiator) {
        return false;
    }
    // Registered once however often the wheel is shown, so that each result is paid once.
    const Callback<int, bool> pay{this, &SlotEvents::PayWheelResult};
    if (!Instantiator->SpinResultEvent.Contains(pay)) {
        Instantiator->SpinResultEvent.Add(pay);
    }
    const Callback<int, int> started{this, &SlotEvents::WheelSpinStarted};
    if (!Instantiator->SpinStartEvent.Contains(started)) {
        Instantiator->SpinStartEvent.Add(started);
    }
    Instantiator->Create(autoStartMiniGame);
    const Ref<wheel::WheelController> wheel = Instantiator->MiniGame();
    if (wheel) {
        wheel->SetBlocked(autoStartMiniGame, autoStartMiniGame);
        OwedSpin().Apply(*Instantiator);
    }
    return static_cast<bool>(wheel);
}

void SlotEvents::PayWheelResult(int coins, bool) const {
    if (SlotPlayer::Instance) {
        SlotPlayer::Instance->AddCoins(coins);
    } else {
        Log::Error("The bonus wheel won {} coins with no wallet to take them", coins);
    }
    Preferences::DeleteKey(owedWheelKey);
    OwedSpin().Clear();
}

// From here on the outcome is the player's: a game that ends before the wheel stops shows it again and pays it.
void SlotEvents::WheelSpinStarted(int place, int gold) const {
    OwedSpin().Store(place, gold);
}

} // namespace palq::slot
