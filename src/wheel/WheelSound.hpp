#pragma once

#include "toolkit/sound/SoundMaster.hpp"
#include "wheel/WheelController.hpp"

namespace palq::wheel {

/// Whether a part of a wheel may sound: it heeds both the SoundMaster and the wheel's own switch, where they exist.
inline bool IsSoundOn(const Component& part) {
    const Ref<toolkit::SoundMaster> master = toolkit::SoundMaster::Instance;
    const Ref<WheelController> wheel = part.Object().GetInParents<WheelController>();
    return (!master || master->SoundOn()) && (!wheel || !wheel->SoundSwitch || wheel->SoundSwitch());
}

inline float SoundVolume() {
    return toolkit::SoundMaster::Instance ? toolkit::SoundMaster::Instance->Volume() : 1;
}

} // namespace palq::wheel
