/*
 * Keeps the sector and the coins of one spin in the preferences, under two keys built from one
 * base key. Apply only reads them, so the outcome stays stored until Clear.
 */
#include "slot/features/OwedWheelSpin.hpp"

#include "engine/core/Log.hpp"
#include "engine/storage/Preferences.hpp"
#include "wheel/FortuneWheelInstantiator.hpp"

namespace palq::slot {

void OwedWheelSpin::Store(int place, int gold) const {
    Preferences::SetInt(SectorKey(), place);
    Preferences::SetInt(GoldKey(), gold);
}

void OwedWheelSpin::Apply(wheel::FortuneWheelInstantiator& instantiator) const {
    // The key's presence marks a stored outcome, not its value, so sector 0 counts as well.
    if (!Preferences::HasKey(SectorKey())) {
        return;
    }
    const int place = Preferences::GetInt(SectorKey());
    const int gold = Preferences::GetInt(GoldKey());
    Log::Info("The wheel of {} stops on sector {} for {} coins, as it was drawn before the game ended", key, place,
              gold);
    instantiator.EndNextSpinOn(place, gold);
}

void OwedWheelSpin::Clear() const {
    Preferences::DeleteKey(SectorKey());
    Preferences::DeleteKey(GoldKey());
}

} // namespace palq::slot
