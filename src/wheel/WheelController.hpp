#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.hpp"
#include "engine/motion/Animator.hpp"
#include "toolkit/touch/SceneButton.hpp"
#include "toolkit/tween/SimpleTween.hpp"
#include "toolkit/tween/TweenSeq.hpp"
#include "wheel/ArrowBeviour.hpp"
#include "wheel/LampsController.hpp"
#include "wheel/Sector.hpp"

namespace palq::wheel {

class WinSectorBehavior;

enum class RotDir { Counter, ClockWise };

/// A fortune wheel: it turns its disc to one of the sectors under it, each as likely as any other, and reports that.
/// The sectors run clockwise in the order of the tree, and the first starts under the pointer.
class WheelController : public Component {
public:
    /// The disc. All the other parts may be left empty.
    Ref<SceneObject> Reel;
    /// Runs during the main turn, at a speed of the degrees turned in a frame.
    Ref<Animator> pointerAnimator;
    Ref<LampsController> lampsController;
    Ref<toolkit::SceneButton> spinButton;
    Ref<toolkit::SceneButton> BackGroundButton;
    Ref<ArrowBeviour> arrowBeviour;
    /// Holds a WinSectorBehavior, and is shown from one spin's end to the next one's start.
    Template winSectorTemplate;
    Ref<SceneObject> winSectorParent;

    // A spin winds up backwards, turns a little too far, and comes back. Angles are in degrees.
    float spinStartDelay = 0;
    float inRotTime = 0.2f;
    float inRotAngle = 5;
    float mainRotTime = 1;
    toolkit::EaseAnim mainRotEase = toolkit::EaseAnim::EaseLinear;
    /// Full turns on top of the way to the sector.
    int spinSpeedMultiplier = 1;
    float outRotTime = 0.2f;
    float outRotAngle = 5;
    RotDir rotDir = RotDir::Counter;

    LampsFlash lampsFlashAtStart = LampsFlash::Random;
    LampsFlash lampsFlashDuringSpin = LampsFlash::Sequence;
    LampsFlash lampsFlashEnd = LampsFlash::All;
    int arrowBlinkCount = 2;

    /// Looped on the audio source of its object.
    AudioClip spinSound;
    /// For an owner with an effects switch of its own: the wheel and its pointer are silent while this says no.
    std::function<bool()> SoundSwitch;

    /// Makes every spin end on sector `simPos`.
    bool simulate = false;
    int simPos = 0;
    bool debug = false;

    /// At the very end of a spin, while it still counts as running.
    CallbackList<Sector&> SpinResultEvent;
    /// As a spin starts, with the place of the sector on which it will stop.
    CallbackList<int> SpinStartEvent;

    /// Ignored during a spin, but not while the wheel is blocked.
    void StartSpin(Callback<> completeCallBack = {});
    bool IsSpinning() const { return tS.has_value(); }
    /// Empty from the start of a spin to its end.
    Ref<Sector> WinSector() const { return winSector; }
    /// The sector on which the running spin will stop, drawn as it started; empty when none is running.
    Ref<Sector> NextSector() const;
    /// Stops the disc where it is, without a result.
    void CancelSpin();
    /// The next spin stops on the sector at `place`, whatever is drawn: for an outcome that was drawn before.
    void EndNextSpinOn(int place) { owedPlace = place; }

    /// Switches its two buttons. When the spin is freed, the arrow blinks.
    void SetBlocked(bool blockSpin, bool blockBkgButton);
    bool IsBlocked() const { return blocked; }
    void SetTouchActivity(bool spinButtonActive, bool active) const;

    /// Brings the settings into their ranges.
    void Validate();
    void UpdateRand();
    /// In the direction of the spin, without the full turns.
    float GetAngleToNextSector(int nextOrderPosition) const;
    void ShowSectorWin();
    void CancelSectorWin();

private:
    using Run = toolkit::SimpleTween::SimpleTweenObject;

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override { CancelSpin(); }

    void RotateWheel(Callback<> rotCallBack);
    void WindUp(Callback<> next);
    void TurnToSector(Callback<> next);
    void BounceBack(Callback<> next);
    Run& Turn(float degrees, float seconds);
    /// Turns the disc by what it has turned since it was last shown, and moves the pointer as far.
    void ShowDisc();
    void CheckResult() const;
    void Finish(bool soundOn, float volume);

    void PlayOwnSound(const AudioClip& clip, bool loop, float volume) const;
    void SetLamps(LampsFlash pattern) const;
    void RestPointer() const;
    Ref<Sector> CurrentSector() const;
    int SectorsCount() const { return static_cast<int>(sectors.size()); }
    float RotDirF() const { return rotDir == RotDir::ClockWise ? -1 : 1; }

    std::vector<Ref<Sector>> sectors;
    float sectorAngleDeg = 0;
    int rand = 0;
    int currSector = 0;
    int nextSector = 0;
    std::optional<int> owedPlace;
    bool blocked = false;
    std::optional<toolkit::TweenSeq> tS;
    /// While it turns, the disc is shown on steps only; what it has turned since, and of that what the pointer has
    /// seen.
    ShownStep discSteps;
    float unshownDegrees = 0;
    float unshownPegDegrees = 0;
    Ref<AudioSource> audioSource;
    Ref<Sector> winSector;
    Ref<WinSectorBehavior> winSectorBehavior;
};

} // namespace palq::wheel
