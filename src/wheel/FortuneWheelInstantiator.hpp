#pragma once

#include "wheel/WheelController.hpp"

namespace palq::wheel {

/// Grows one wheel at a time under its object, relays the gold that it wins, and shrinks it away again. While it does
/// either, it takes no request.
class FortuneWheelInstantiator : public Component {
public:
    /// Its root holds the WheelController.
    Template fortuneWheelTemplate;
    toolkit::EaseAnim ease = toolkit::EaseAnim::EaseOutBack;
    /// Closes the wheel that long after its result.
    bool autoClose = false;
    float autoCloseTime = 5;

    /// With the gold, and a flag that is always false.
    CallbackList<int, bool> SpinResultEvent;
    /// As a spin starts, with the place of the sector on which it will stop and that sector's gold.
    CallbackList<int, int> SpinStartEvent;
    /// When the wheel has grown, and when it has gone.
    CallbackList<WheelController&> CreateEvent;
    CallbackList<> CloseEvent;

    /// Empty while there is no wheel.
    Ref<WheelController> MiniGame() const { return fortuneWheel; }

    /// With `autoStart` the wheel spins by itself, and its buttons stay off.
    void Create(bool autoStart);
    void Close() { Close(autoCloseTime, {}); }
    void ForceClose() { Close(0, {}); }
    void Close(float delay, Callback<> completeCallBack);
    /// The next spin of the wheel that is up stops on the sector at `place`, which then holds `gold`: for an outcome
    /// that was drawn before.
    void EndNextSpinOn(int place, int gold) const;

private:
    toolkit::SimpleTween::SimpleTweenObject& ScaleWheel(float from, float to, float seconds);
    void EndCreating(bool autoStart);
    void EndClosing();
    void ResultEventHandler(const Sector& sector);
    void StartEventHandler(int place) const;

    Ref<WheelController> fortuneWheel;
    Vec3 sourceScale{1};
    bool createInProcess = false;
    bool closeInProcess = false;
};

} // namespace palq::wheel
