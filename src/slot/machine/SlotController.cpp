/*
 * Builds a machine at start and turns its reels for each spin. OnStart refuses a faulty machine;
 * otherwise it lays the reels, expands the pay table, makes the generator and the states, and then
 * lets OnFrame drive the state machine. RunSlot and RunSlotEndLess both go through RunSlotsAsync,
 * which starts the reels by the given method, waits for them to rest and has the spin evaluated.
 * The drawn stops stay in randsCache, where StopSlot finds them for an endless spin. The flag
 * reelsSpin is raised here and lowered later by the win and loss shows.
 */
#include "slot/machine/SlotController.hpp"

#include "engine/core/Log.hpp"
#include "slot/features/GameEvents.hpp"
#include "slot/machine/controls/SlotControls.hpp"
#include "slot/machine/reels/HoldFeature.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"
#include "slot/machine/states/SlotStates.hpp"
#include "slot/machine/wild/WildFeature.hpp"
#include "slot/machine/wins/WinController.hpp"
#include "slot/player/SlotPlayer.hpp"
#include "toolkit/sound/SoundMaster.hpp"
#include "toolkit/tween/TweenSeq.hpp"

namespace palq::slot {
namespace {

constexpr float kReelsPollSeconds = 0.2f;

} // namespace

SlotController::SlotController() = default;
SlotController::~SlotController() = default;

Ref<toolkit::SoundMaster> SlotController::MSound() {
    return toolkit::SoundMaster::Instance;
}

Ref<SlotPlayer> SlotController::MPlayer() {
    return SlotPlayer::Instance;
}

void SlotController::OnStart() {
    // A refused machine returns before anything is built, so playable stays false and OnFrame
    // leaves the empty rng alone.
    if (const std::string fault = FindMachineFault(); !fault.empty()) {
        Log::Error("SlotController: the machine '{}' is refused: {}", machineID, fault);
        return;
    }
    std::vector<ReelData> reels;
    for (const Ref<SlotGroupBehavior>& reel : slotGroupsBeh) {
        reels.emplace_back(reel);
        reel->CreateSlotCylinder(slotIcons, slotTilesCount, tileTemplate);
    }
    CreateFullPaytable();
    rng = std::make_unique<RNG>(RandomGenerator, std::move(reels));
    CurrentSlot = this;
    iddleState = std::make_unique<IddleState>(*this, stateMachine);
    winState = std::make_unique<WinState>(*this, stateMachine);
    freeInputWinState = std::make_unique<FreeInputWinState>(*this, stateMachine);
    looseState = std::make_unique<LooseState>(*this, stateMachine);
    miniGameState = std::make_unique<MiniGameState>(*this, stateMachine);
    spinState = std::make_unique<SpinState>(*this, stateMachine);
    preSpinState = std::make_unique<PreSpinState>(*this, stateMachine);
    // The win controller may have started first, before the full pay table was there.
    winController->InitCalc();
    playable = true;
    // Comes after all the states are made, since accessors such as Spin() dereference their
    // pointers without a test.
    stateMachine.Initialize(*iddleState);
    if (useWild && wildFeature) {
        wildFeature->InitStart();
    }
    StartSpinEvent.Add({this, &SlotController::StartSpinRelay});
    AnyWinEvent.Add({this, &SlotController::AnyWinRelay});
    WinCoinsEvent.Add({this, &SlotController::WinCoinsRelay});
}

void SlotController::OnDestroy() {
    // Another machine may have taken CurrentSlot since, and its entry must not be wiped.
    if (CurrentSlot.Get() == this) {
        CurrentSlot = nullptr;
    }
}

void SlotController::OnFrame() {
    if (!playable) {
        return;
    }
    rng->Update();
    if (stateMachine.CurrentState()) {
        stateMachine.CurrentState()->LogicUpdate();
    }
}

void SlotController::StartSpinRelay() const {
    (*GameEvents::SpinEvent)(machineID);
}

void SlotController::AnyWinRelay() const {
    (*GameEvents::WinEvent)(machineID);
}

// The sum is passed on as an int, so larger ones are capped: 3,000,000,000 coins are reported as
// 2,147,483,647.
void SlotController::WinCoinsRelay(double coins) const {
    (*GameEvents::WinCoinsEvent)(machineID, static_cast<int>(std::min<double>(coins, INT32_MAX)));
}

void SlotController::CreateFullPaytable() {
    payTableFull.clear();
    // ClampLine works on the stored line itself, before the line is copied and its wild variants
    // are made, so all of them follow from the clamped form. Clearing the full table first lets it
    // be built again without doubles.
    for (PayLine& line : payTable) {
        line.ClampLine(static_cast<int>(slotGroupsBeh.size()));
        payTableFull.push_back(line);
        if (useWild) {
            for (PayLine& variant : line.GetWildLines(*this)) {
                payTableFull.push_back(std::move(variant));
            }
        }
    }
}

Template SlotController::GetWinTemplate(std::string_view tag) const {
    return FindWinTemplate(winSymbolBehaviors, tag);
}

void SlotController::Validate() {
    constexpr float kWidestSwing = 10;
    constexpr int kLargestRandomize = 20;
    inRotTime = Clamp01(inRotTime);
    outRotTime = Clamp01(outRotTime);
    inRotAngle = std::clamp(inRotAngle, 0.0f, kWidestSwing);
    outRotAngle = std::clamp(outRotAngle, 0.0f, kWidestSwing);
    mainRotateTimeRandomize = std::clamp(mainRotateTimeRandomize, 0, kLargestRandomize);
    for (ScatterPay& scatterPay : scatterPayTable) {
        // Anything below 2, zero and negative values included, becomes 1, a factor that leaves a
        // product as it is.
        if (scatterPay.payMult < 2) {
            scatterPay.payMult = 1;
        }
    }
}

void SlotController::RunSlot() {
    // A routine of an earlier spin must not go on beside the new one, as both would work with the
    // same reelsStopped and randsCache.
    StopAllRoutines();
    StartRoutine(RunSlotsAsync(&SlotController::RotateSlots));
}

void SlotController::RunSlotEndLess() {
    StopAllRoutines();
    Log::Debug("RunSlotEndLess");
    StartRoutine(RunSlotsAsync(&SlotController::RotateSlotsEndless));
}

void SlotController::StopSlot() {
    if (!reelsSpin) {
        return;
    }
    for (std::size_t reel = 0; reel < slotGroupsBeh.size(); ++reel) {
        slotGroupsBeh[reel]->SetNextOrder(randsCache.at(reel));
    }
}

void SlotController::ForceStopSlot() {
    if (!reelsSpin) {
        return;
    }
    StopSlot();
    for (const Ref<SlotGroupBehavior>& reel : slotGroupsBeh) {
        reel->ForceStop();
    }
}

// One spin from start to evaluation, as a coroutine. Both kinds of spin share it and differ only
// in rotAction. When it ends reelsSpin is still up, until WinShowC or LooseShowC lowers it.
Routine SlotController::RunSlotsAsync(ReelStarter rotAction) {
    StartSpinEvent();
    jackPotsWinCoins = 0;
    reelsSpin = true;
    // Free spins are left out of the auto spin count, so they do not use it up.
    if (controls->Auto() && !isFreeSpin) {
        controls->IncAutoSpinsCounter();
    }
    ++spinCount;
    Log::Debug("Spins count from game start: {}", spinCount);
    if (MPlayer()) {
        MPlayer()->SetWinCoinsCount(0);
    }
    winController->HideAllLines();
    if (MSound()) {
        MSound()->StopAllClip(false);
        if (spinSound) {
            MSound()->PlayClip(0, true, spinSound);
        }
    }
    // Lowered before the reels start: if the callback ran at once, a later reset would erase its
    // signal and the loop below would never end.
    reelsStopped = false;
    (this->*rotAction)({this, [this] {
                            if (MSound() && spinSound) {
                                MSound()->StopClips(spinSound);
                            }
                            reelsStopped = true;
                        }});
    Log::Info("Spin {} stops at {}", spinCount, fmt::join(randsCache, " "));
    // The flag is polled, so the end is noticed up to about 0.2 seconds late, and one more wait of
    // 0.2 seconds follows before the wins are searched.
    while (!reelsStopped) {
        co_await Seconds(kReelsPollSeconds);
    }
    co_await Seconds(kReelsPollSeconds);
    EndSpinEvent();
    BeginWinCalcEvent();
    EvaluateSpin();
}

std::vector<bool> SlotController::HeldReels() const {
    std::vector<bool> held(slotGroupsBeh.size(), false);
    const Ref<HoldFeature> hold = controls->hold;
    // Holds count only when there is one button for each reel.
    if (!controls->UseHold() || !hold || hold->Length() != std::ssize(slotGroupsBeh)) {
        return held;
    }
    for (std::size_t reel = 0; reel < slotGroupsBeh.size(); ++reel) {
        held[reel] = hold->GetHoldReels().at(reel);
    }
    return held;
}

void SlotController::StartReels(const std::vector<int>& targets, Callback<> rotCallBack) {
    const std::vector<bool> held = HeldReels();
    toolkit::ParallelTween reels;
    for (std::size_t reel = 0; reel < slotGroupsBeh.size(); ++reel) {
        if (held[reel]) {
            continue;
        }
        // The target is copied into the callback, since the vector that RotateSlotsEndless passes
        // is a temporary that ends with the call. The randomize percentage becomes a fraction, so
        // 10 is passed as 0.1.
        reels.Add({this, [this, reel, target = targets.at(reel)](Callback<> ended) {
                       slotGroupsBeh[reel]->NextRotateCylinderEase(
                           mainRotateType, inRotType, outRotType, mainRotateTime,
                           static_cast<float>(mainRotateTimeRandomize) / 100, inRotTime, outRotTime, inRotAngle,
                           outRotAngle, target, std::move(ended));
                   }});
    }
    reels.Start(std::move(rotCallBack));
}

void SlotController::RotateSlots(Callback<> rotCallBack) {
    std::vector<int> targets = rng->GetRandSymbols();
    randsCache = targets;
    const std::vector<bool> held = HeldReels();
    for (std::size_t reel = 0; reel < slotGroupsBeh.size(); ++reel) {
        if (held[reel]) {
            // A held reel's target becomes the place where it stands, so PredictSymbols names what
            // it keeps showing. StartReels skips such a reel, and randsCache keeps the draw.
            targets[reel] = slotGroupsBeh[reel]->CurrOrderPosition();
        }
    }
    if (debugPredictSymbols) {
        PredictSymbols(targets);
    }
    StartReels(targets, std::move(rotCallBack));
}

void SlotController::RotateSlotsEndless(Callback<> rotCallBack) {
    randsCache = rng->GetRandSymbols();
    if (debugPredictSymbols) {
        PredictSymbols(randsCache);
    }
    // Each reel is started with -1 instead of a stop; the drawn stops wait in randsCache until
    // StopSlot passes them on.
    StartReels(std::vector<int>(slotGroupsBeh.size(), -1), std::move(rotCallBack));
}

void SlotController::PredictSymbols(const std::vector<int>& targets) const {
    for (std::size_t reel = 0; reel < slotGroupsBeh.size(); ++reel) {
        Log::Info("------- Reel: {} ------- (down up)", reel);
        const std::vector<int>& strip = slotGroupsBeh[reel]->symbOrder;
        const int rows = static_cast<int>(slotGroupsBeh[reel]->rayCasters.size());
        for (int row = 0; row < rows; ++row) {
            // The strip is read as a ring: on one of 20 symbols, stop 19 with row 2 gives 21 % 20
            // = 1.
            const int id = strip.at((targets.at(reel) + row) % strip.size());
            Log::Info("NextSymb ID: {} ;name : {}", id, slotIcons.at(id).ToString());
        }
    }
}

std::int64_t SlotController::LineBetFactor(bool use) const {
    return use ? controls->LineBet() : 1;
}

void SlotController::PlayClip(const AudioClip& clip, float delay) const {
    if (MSound() && clip) {
        MSound()->PlayClip(delay, clip);
    }
}

} // namespace palq::slot
