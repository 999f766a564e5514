#include "wheel/WheelController.hpp"

#include <utility>

#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "wheel/WheelSound.hpp"
#include "wheel/WinSectorBehavior.hpp"

namespace palq::wheel {
namespace {

constexpr float kFullTurn = 360;

const char* Spelled(bool flag) {
    return flag ? "True" : "False";
}

} // namespace

using toolkit::SimpleTween;

void WheelController::StartSpin(Callback<> completeCallBack) {
    winSector = nullptr;
    if (arrowBeviour) {
        arrowBeviour->CancelTween();
    }
    if (tS) {
        return;
    }
    if (debug) {
        Log::Info("rand: {}", rand);
    }
    nextSector = rand;
    SetBlocked(true, true);
    CancelSectorWin();

    const bool soundOn = IsSoundOn(*this);
    const float volume = SoundVolume();
    PlayOwnSound(soundOn ? spinSound : AudioClip(), true, volume);
    RotateWheel({this, [this, soundOn, volume, done = std::move(completeCallBack)] {
                     Finish(soundOn, volume);
                     done();
                 }});
    SpinStartEvent(nextSector);
}

void WheelController::CancelSpin() {
    CancelSectorWin();
    if (tS) {
        tS->Break();
        tS.reset();
        PlayOwnSound({}, false, SoundVolume());
    }
    SimpleTween::ForceCancel(Object());
    // Where it has turned to, though that was not shown yet.
    ShowDisc();
    RestPointer();
}

void WheelController::SetBlocked(bool blockSpin, bool blockBkgButton) {
    constexpr float kArrowDelaySeconds = 0.1f;
    if (std::exchange(blocked, blockSpin) && !blockSpin && arrowBeviour) {
        arrowBeviour->Show(arrowBlinkCount, kArrowDelaySeconds);
    }
    SetTouchActivity(!blockSpin, !blockBkgButton);
}

void WheelController::SetTouchActivity(bool spinButtonActive, bool active) const {
    Log::Debug("SetTouchActivity(bool spinButtonActive, bool active){} : {}", Spelled(spinButtonActive),
               Spelled(active));
    if (spinButton) {
        spinButton->interactable = spinButtonActive;
    }
    if (BackGroundButton) {
        BackGroundButton->interactable = active;
    }
}

void WheelController::Validate() {
    constexpr float kShortestTurnSeconds = 0.1f;
    constexpr float kWidestSwing = 10;
    mainRotTime = std::max(mainRotTime, kShortestTurnSeconds);
    spinStartDelay = std::max(spinStartDelay, 0.0f);
    inRotTime = Clamp01(inRotTime);
    outRotTime = Clamp01(outRotTime);
    inRotAngle = std::clamp(inRotAngle, 0.0f, kWidestSwing);
    outRotAngle = std::clamp(outRotAngle, 0.0f, kWidestSwing);
    spinSpeedMultiplier = std::max(spinSpeedMultiplier, 1);
    if (simulate) {
        sectors = Object().GetAllInChildren<Sector>();
        simPos = std::max(0, std::min(simPos, SectorsCount() - 1));
    }
}

void WheelController::UpdateRand() {
    rand = Random::Range(0, SectorsCount());
}

float WheelController::GetAngleToNextSector(int nextOrderPosition) const {
    const float ahead = RotDirF() * static_cast<float>(nextOrderPosition - currSector);
    return (currSector < nextOrderPosition ? ahead : static_cast<float>(SectorsCount()) + ahead) * sectorAngleDeg;
}

void WheelController::ShowSectorWin() {
    if (winSectorTemplate && winSectorParent) {
        winSectorBehavior = winSectorTemplate.Instantiate(winSectorParent).Get<WinSectorBehavior>();
    }
}

void WheelController::CancelSectorWin() {
    if (const Ref<WinSectorBehavior> shown = std::exchange(winSectorBehavior, nullptr)) {
        shown->Object().Destroy();
    }
}

void WheelController::OnStart() {
    sectors = Object().GetAllInChildren<Sector>();
    if (debug) {
        Log::Info("sectorsCount: {}", SectorsCount());
    }
    if (!sectors.empty()) {
        sectorAngleDeg = kFullTurn / static_cast<float>(SectorsCount());
    }
    RestPointer();
    SetLamps(lampsFlashAtStart);
    UpdateRand();
    audioSource = Object().Get<AudioSource>();
}

void WheelController::OnFrame() {
    UpdateRand();
    // In every frame of a spin, the wait between two of its parts too, so that the first frame of the next part knows
    // whether it begins a step: were it taken for one that waits, that step would show three frames of the fastest
    // turn at once.
    if (tS) {
        discSteps.Begins(Object().OwnClock(), kTurnStepsPerSecond);
    }
}

void WheelController::RotateWheel(Callback<> rotCallBack) {
    Validate();
    SetLamps(lampsFlashDuringSpin);
    if (simulate) {
        nextSector = simPos;
    }
    if (const std::optional<int> owed = std::exchange(owedPlace, std::nullopt); owed && *owed < SectorsCount()) {
        nextSector = *owed;
    }
    if (debug) {
        Log::Info("next: {} ;angle: {}", nextSector, GetAngleToNextSector(nextSector));
    }

    tS.emplace();
    tS->Add({this, &WheelController::WindUp});
    tS->Add({this, &WheelController::TurnToSector});
    tS->Add({this, &WheelController::BounceBack});
    tS->OnComplete({this, [this, finish = std::move(rotCallBack)] {
                        Guarded("The end of a spin", finish);
                        tS.reset();
                    }});
    tS->Start();
}

void WheelController::WindUp(Callback<> next) {
    Turn(-inRotAngle, inRotTime).SetDelay(spinStartDelay).AddCompleteCallBack(std::move(next));
}

void WheelController::TurnToSector(Callback<> next) {
    if (pointerAnimator) {
        // From its beginning, so that the ticks meet the pegs in every spin.
        pointerAnimator->Rebind();
        pointerAnimator->SetEnabled(true);
    }
    const float angleZ = GetAngleToNextSector(nextSector) + static_cast<float>(spinSpeedMultiplier) * kFullTurn;
    const auto settle = [this] {
        RestPointer();
        SetLamps(lampsFlashEnd);
    };
    // The animator first moves in the next frame, and the disc must not get a step ahead of it.
    Turn(angleZ + outRotAngle + inRotAngle, mainRotTime)
        .SetDelay(static_cast<float>(kFrameSeconds) / 2)
        .SetEase(mainRotEase)
        .AddCompleteCallBack({this, settle})
        .AddCompleteCallBack(std::move(next));
}

void WheelController::BounceBack(Callback<> next) {
    const auto arrive = [this] {
        currSector = nextSector;
        Guarded("A sector's hit", [this] { CheckResult(); });
    };
    Turn(-outRotAngle, outRotTime).AddCompleteCallBack({this, arrive}).AddCompleteCallBack(std::move(next));
}

// The disc's angle runs on in every frame of a turn; it is shown, and the pointer moved, on the frames that begin a
// step, and where each part of the turn ends, whatever the step: it winds up, overshoots and stops exactly as far. A
// turning disc changes most of the wheel each time it is shown, which a software renderer paints at the cost of a core
// at the display's rate: shown in every other frame, it costs half.
WheelController::Run& WheelController::Turn(float degrees, float seconds) {
    auto follow = [this, turned = 0.0f](float angle) mutable {
        const float angleSpeed = angle - std::exchange(turned, angle);
        unshownDegrees += angleSpeed;
        const bool pointerRuns = pointerAnimator && pointerAnimator->IsEnabled();
        unshownPegDegrees += pointerRuns ? std::abs(angleSpeed) : 0;
        if (discSteps.Begins(Object().OwnClock(), kTurnStepsPerSecond)) {
            ShowDisc();
        } else if (pointerRuns) {
            pointerAnimator->Speed = 0;
        }
    };
    return SimpleTween::Value(Object(), 0, degrees, seconds)
        .SetOnUpdate({this, follow})
        .AddCompleteCallBack({this, &WheelController::ShowDisc});
}

// The pointer's clip lasts a frame for each degree turned, so that it plays as far as the disc has come since.
void WheelController::ShowDisc() {
    if (Reel) {
        Reel->Rotate({0, 0, std::exchange(unshownDegrees, 0.0f) * RotDirF()});
    }
    if (pointerAnimator && pointerAnimator->IsEnabled()) {
        pointerAnimator->Speed = unshownPegDegrees;
    }
    unshownDegrees = unshownPegDegrees = 0;
}

void WheelController::CheckResult() const {
    if (const Ref<Sector> sector = CurrentSector()) {
        sector->PlayHit(Reel->Position());
        if (debug) {
            Log::Info("Gold: {} ;IsBigWin: {}", sector->Gold(), Spelled(sector->BigWin));
        }
    }
}

void WheelController::Finish(bool soundOn, float volume) {
    const Ref<Sector> won = winSector = CurrentSector();
    PlayOwnSound(won && soundOn ? won->hitSound : AudioClip(), false, volume);
    if (won) {
        ShowSectorWin();
        SpinResultEvent(*won);
    }
}

// Without a clip, it only stops what was playing.
void WheelController::PlayOwnSound(const AudioClip& clip, bool loop, float volume) const {
    if (audioSource) {
        audioSource->Stop();
        audioSource->SetClip(clip);
        audioSource->SetLoop(loop);
        audioSource->SetVolume(volume);
        audioSource->Play();
    }
}

void WheelController::SetLamps(LampsFlash pattern) const {
    if (lampsController) {
        lampsController->lampFlash = pattern;
    }
}

void WheelController::RestPointer() const {
    if (pointerAnimator) {
        pointerAnimator->SetEnabled(false);
        pointerAnimator->Speed = 0;
        pointerAnimator->Object().SetLocalEulerAngles({});
    }
}

Ref<Sector> WheelController::NextSector() const {
    return tS && nextSector < SectorsCount() ? sectors.at(nextSector) : nullptr;
}

Ref<Sector> WheelController::CurrentSector() const {
    return currSector < SectorsCount() ? sectors.at(currSector) : nullptr;
}

} // namespace palq::wheel
