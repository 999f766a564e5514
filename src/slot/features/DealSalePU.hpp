#pragma once

#include "engine/ui/Button.hpp"
#include "engine/ui/Label.hpp"
#include "toolkit/windows/PopUpsController.hpp"

namespace palq::slot {

/// The deal's popup: its countdown, and the button that buys it while the deal is on.
class DealSalePU : public toolkit::PopUpsController {
public:
    // Set by the scene; what the button buys is the scene's too.
    Ref<ui::Button> thingBuyButton;
    Ref<ui::Label> dealTimeText;

    void RefreshWindow() override;
    void WorkingDealTickRestDaysHourMinSecHandler(int days, int hours, int minutes, float seconds) const;
    void WorkingDealTimePassedHandler() const;
    void WorkingDealStartHandler() const { ShowBuyButton(true); }
    void PausedDealStartHandler() const;
    /// Makes the buy button pressable.
    void DealSaleStartHandler() const;

private:
    void OnDestroy() override;
    void ShowBuyButton(bool shown) const;
    void SetTime(const std::string& text) const;
};

} // namespace palq::slot
