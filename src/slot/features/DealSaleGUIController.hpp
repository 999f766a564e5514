#pragma once

#include <string>

#include "engine/scene/Component.hpp"

namespace palq::slot {

/// Tells the scene's widgets whether the deal is on, and how long it has left.
class DealSaleGUIController : public Component {
public:
    /// Whether the offer can be bought.
    CallbackList<bool> SaleEvent;
    /// The countdown, as hours, minutes and seconds.
    CallbackList<const std::string&> TimeUpdateEvent;

    void WorkingDealTickRestDaysHourMinSecHandler(int days, int hours, int minutes, float seconds) const;
    void WorkingDealTimePassedHandler() const;
    void WorkingDealStartHandler() const;
    void PausedDealStartHandler() const;

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine WaitForController();
};

} // namespace palq::slot
