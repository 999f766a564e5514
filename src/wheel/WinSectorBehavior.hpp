#pragma once

#include <optional>

#include "toolkit/effects/ColorFlasher.hpp"
#include "wheel/WheelController.hpp"

namespace palq::wheel {

/// The base of what a wheel shows over the sector that has won. It plays when it starts, until it is destroyed.
class WinSectorBehavior : public Component {
public:
    Ref<WheelController> Wheel;
    Ref<Sector> WinSector;

    virtual void PlayWin() {}
    virtual void Cancel() {}

protected:
    void OnStart() override;
    void OnDestroy() override { Cancel(); }
};

/// Pulses the sprite on its object.
class WinLightSector : public WinSectorBehavior {
public:
    void PlayWin() override { FlashAlpha(); }
    void Cancel() override;
    void FlashAlpha();

private:
    std::optional<toolkit::ColorFlasher> cF;
};

/// Gives the sector's label another look.
class WinText : public WinSectorBehavior {
public:
    TextStyle winFont;
    /// The label's tint.
    Color winFontMaterial;

    void PlayWin() override;
    void Cancel() override;

private:
    Ref<TextRenderer> text;
    TextStyle sourceFont;
    Color sourceMaterial;
};

} // namespace palq::wheel
