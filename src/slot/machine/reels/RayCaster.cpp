/*
 * Keeps one window row's symbol in step with the spin. Between OnCreate and OnDestroy it listens
 * to the controller found among its parents: the start event empties the row, the end event calls
 * Read. Without a controller, Read runs only when called directly.
 */
#include "slot/machine/reels/RayCaster.hpp"

#include "engine/input/Collider.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"
#include "slot/machine/reels/SlotSymbol.hpp"

namespace palq::slot {

void RayCaster::OnCreate() {
    controller = Object().GetInParents<SlotController>();
    sGB = Object().GetInParents<SlotGroupBehavior>();
    if (controller) {
        controller->StartSpinEvent.Add({this, &RayCaster::Clear});
        controller->EndSpinEvent.Add({this, &RayCaster::Read});
    }
}

void RayCaster::OnDestroy() {
    if (controller) {
        controller->StartSpinEvent.Remove({this, &RayCaster::Clear});
        controller->EndSpinEvent.Remove({this, &RayCaster::Read});
    }
}

void RayCaster::Read() {
    const Vec3 place = Object().Position();
    // Emptied first, so a point with no symbol under it leaves the row empty.
    symbol = nullptr;
    float nearest = 0;
    for (const Ref<Collider>& hit : Collider::OverlapPoint(Vec2(place))) {
        const Ref<SlotSymbol> found = hit->Object().Get<SlotSymbol>();
        if (!found) {
            continue;
        }
        // The back of the cylinder lies under the same point, farther away.
        const float distance = glm::distance(found->Object().Position(), place);
        // The first symbol found is taken whatever its distance, so the starting 0 in nearest is
        // never compared; on a tie the earlier hit stays.
        if (!symbol || distance < nearest) {
            symbol = found;
            nearest = distance;
        }
    }
}

} // namespace palq::slot
