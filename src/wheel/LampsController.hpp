#pragma once

#include <vector>

#include "engine/render/Renderer.hpp"
#include "engine/render/Sprite.hpp"

namespace palq::wheel {

/// The last two keep every lamp on, and every lamp off.
enum class LampsFlash { Random, All, Sequence, NoneEnabled, NoneDisabled };

/// Flashes a ring of lamps in a pattern, by fading a lit picture in and out over each.
class LampRing : public Component {
public:
    Sprite lampOn;
    /// The lit pictures. When it starts without any, it lays one over each lamp at or under its object.
    std::vector<Ref<Renderer>> lampsOn;
    /// A change counts from the end of the present pass.
    LampsFlash lampFlash = LampsFlash::Random;
    /// Above 0, the glows change, and the lamps go dark for a new pattern, only on the steps of this rate while the
    /// player acts, as what the lamps ring may be shown on; while the player is away, on the idle loops' steps.
    int StepsPerSecond = 0;

    bool IndexOk(int i) const { return i >= 0 && i < Count(); }
    /// A lamp that is lit already goes on as it was, and the callback comes at once.
    void EnableLamp(int i, float lightDuration, Callback<> completeCallBack = {});
    void EnableAll() { SetAll(true); }
    void DisableAll() { SetAll(false); }
    /// Ends the flashing for good.
    void CancelTween();

protected:
    virtual void CreateOverlays() = 0;
    SceneObject& AddOverlayObject(const Renderer& lamp) const { return lamp.Object().AddChild(Object().Name() + "On"); }

    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override { CancelTween(); }

private:
    Routine Flashing();
    void FlashAtRandom();
    void SetAll(bool lit);
    int Count() const { return static_cast<int>(lampsOn.size()); }

    int enabledCount = 0;
    bool started = false;
    bool cancel = false;
    LampsFlash lampFlashOld = LampsFlash::Random;
    RoutineHandle flashing;
};

/// A ring whose lamps are sprites.
class LampsController : public LampRing {
private:
    void CreateOverlays() override;
};

/// A ring whose lamps are widgets' images.
class LampsControllerGUI : public LampRing {
private:
    void CreateOverlays() override;
};

} // namespace palq::wheel
