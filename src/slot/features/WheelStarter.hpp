#pragma once

#include "engine/scene/Component.hpp"

namespace palq::wheel {
class Sector;
class WheelController;
} // namespace palq::wheel

namespace palq::slot {

/// Frees a fortune wheel that stands by itself, and pays what it wins into the slot's wallet.
class WheelStarter : public Component {
public:
    /// The one on this object when left empty.
    Ref<wheel::WheelController> wheelController;

private:
    void OnStart() override;
    Routine Begin();
    void SpinResult(wheel::Sector& sector) const;
};

} // namespace palq::slot
