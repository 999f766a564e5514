/*
 * Opens the two bonus games, chests and fortune wheel, and records in the preferences those that
 * are not yet paid. ShowChestMiniGame and ShowFortuneWheel open a game and then mark it as owed,
 * ChestsPaid and PayWheelResult take the mark away, and ResumeOwedBonuses reopens what an earlier
 * run left. The wheel has one flag and one bet, while chests have a count and a list of bets, as
 * several can be owed. Both games share bonusBet, which is set before either opens.
 */
#include "slot/features/SlotEvents.hpp"

#include <algorithm>
#include <sstream>

#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "slot/features/ChestMiniGamePU.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/sound/SoundMaster.hpp"
#include "toolkit/util/PrefsExtension.hpp"
#include "toolkit/windows/GuiController.hpp"
#include "wheel/FortuneWheelInstantiator.hpp"

namespace palq::slot {
namespace {

void Play(const AudioClip& clip) {
    if (toolkit::SoundMaster::Instance) {
        toolkit::SoundMaster::Instance->PlayClip(0, clip);
    }
}

/// The total bet of the machine being played.
std::int64_t CurrentBet() {
    const Ref<SlotController> machine = SlotController::CurrentSlot;
    // With no machine, no controls or a total bet of 0 the result is 1, so a bonus has a bet of at
    // least 1.
    return machine && machine->controls ? std::max<std::int64_t>(1, machine->controls->TotalBet()) : 1;
}

} // namespace

// Tells of the wheel only; open chests do not count.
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
    // These members are a snapshot of what the last run left. Bonuses opened from now on are
    // recorded in the preferences alone, so ResumeOwedBonuses does not open them a second time.
    wheelOwed = Preferences::GetInt(owedWheelKey) > 0;
    chestsOwed = Preferences::GetInt(owedChestsKey);
    chestsBets = StoredChestsBets();
    wheelBet = toolkit::PrefsExtension::GetLong(WheelBetKey(), 0);
}

std::vector<std::int64_t> SlotEvents::StoredChestsBets() const {
    std::vector<std::int64_t> bets;
    std::istringstream text(Preferences::GetString(ChestsBetsKey()));
    // Reading stops at the end of the text or at the first part that is no number, and an empty
    // text gives an empty list. "50 0 200" gives 50, 1 and 200.
    for (std::int64_t bet = 0; text >> bet;) {
        bets.push_back(std::max<std::int64_t>(1, bet));
    }
    return bets;
}

void SlotEvents::OnStart() {
    StartRoutine(ResumeOwedBonuses());
}

Routine SlotEvents::ResumeOwedBonuses() {
    // After the scene's first frame, so that its windows and the wheel's maker are up.
    co_await EndOfFrame();
    if (wheelOwed) {
        // A wheelBet of 0 means that none was stored, and the current machine's bet takes its
        // place.
        bonusBet = wheelBet > 0 ? wheelBet : CurrentBet();
        OpenWheel();
    }
    // The bets stored are those of the latest chests.
    const std::ptrdiff_t unknown = chestsOwed - std::ssize(chestsBets);
    // With 3 chests owed and the bets 50 and 200 stored, unknown is 1: the first chest takes the
    // current bet, the others 50 and 200. With 1 owed and the same two bets, unknown is -1 and the
    // chest takes 200, the latest. OpenChests is called directly, so the count of owed chests does
    // not rise again.
    for (std::ptrdiff_t chest = 0; chest < chestsOwed; ++chest) {
        OpenChests(chest >= unknown ? chestsBets.at(chest - unknown) : CurrentBet());
    }
}

void SlotEvents::ShowChestMiniGame() {
    const std::int64_t bet = CurrentBet();
    // Recorded only once the popup is up, so chests that could not open are not owed.
    if (OpenChests(bet)) {
        Preferences::SetInt(owedChestsKey, Preferences::GetInt(owedChestsKey) + 1);
        const std::string bets = Preferences::GetString(ChestsBetsKey());
        Preferences::SetString(ChestsBetsKey(),
                               bets.empty() ? fmt::format("{}", bet) : fmt::format("{} {}", bets, bet));
    }
}

bool SlotEvents::OpenChests(std::int64_t bet) {
    if (!toolkit::GuiController::Instance) {
        Log::Error("The chests cannot open without a window controller");
        return false;
    }
    if (!chestsTemplate) {
        Log::Error("The chests have no popup");
        return false;
    }
    bonusBet = bet;
    const Ref<ChestMiniGamePU> chests =
        toolkit::GuiController::Instance->ShowPopUp(chestsTemplate).As<ChestMiniGamePU>();
    if (!chests) {
        Log::Error("The chests' popup holds no chests");
        return false;
    }
    // The bet is captured by value, since bonusBet may belong to another bonus by the time these
    // chests pay.
    chests->PaidEvent.Add({this, [this, bet](int) { ChestsPaid(bet); }});
    return true;
}

void SlotEvents::ChestsPaid(std::int64_t bet) const {
    const int owed = Preferences::GetInt(owedChestsKey) - 1;
    if (owed > 0) {
        Preferences::SetInt(owedChestsKey, owed);
    } else {
        Preferences::DeleteKey(owedChestsKey);
    }
    std::vector<std::int64_t> bets = StoredChestsBets();
    // Only one entry goes, even if several are equal: a paid 50 turns "50 200 50" into "200 50". A
    // bet that is not in the list removes nothing.
    if (const auto paid = std::ranges::find(bets, bet); paid != bets.end()) {
        bets.erase(paid);
    }
    // Once no chests are owed the list goes as a whole, so that no leftover bet is taken for that
    // of later chests.
    if (owed > 0 && !bets.empty()) {
        std::string text;
        for (const std::int64_t left : bets) {
            text += fmt::format("{}{}", text.empty() ? "" : " ", left);
        }
        Preferences::SetString(ChestsBetsKey(), text);
    } else {
        Preferences::DeleteKey(ChestsBetsKey());
    }
}

void SlotEvents::ShowFortuneWheel() {
    if (!Instantiator) {
        Log::Error("The bonus wheel has no instantiator");
        return;
    }
    Play(bonusSound);
    // A wheel that is up already keeps the bet that it shows.
    const bool up = static_cast<bool>(Instantiator->MiniGame());
    if (!up) {
        bonusBet = CurrentBet();
    }
    // A call while a wheel is up writes nothing, and a wheel that did not appear is not owed.
    if (OpenWheel() && !up) {
        Preferences::SetInt(owedWheelKey, 1);
        toolkit::PrefsExtension::SetLong(WheelBetKey(), bonusBet);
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
        // Has an effect only if a spin was started and not yet paid, because PayWheelResult clears
        // the outcome.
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
    // All three records go together: a flag left behind would open the wheel again at the next
    // start, and an outcome left behind would decide a later spin.
    Preferences::DeleteKey(owedWheelKey);
    Preferences::DeleteKey(WheelBetKey());
    OwedSpin().Clear();
}

// From here on the outcome is the player's: a game that ends before the wheel stops shows it again and pays it.
void SlotEvents::WheelSpinStarted(int place, int gold) const {
    OwedSpin().Store(place, gold);
}

} // namespace palq::slot
