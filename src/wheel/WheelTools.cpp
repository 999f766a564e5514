/*
 * Lays parts of a wheel out around its centre. Both SetPostion methods first gather a complete
 * list, lamps from the whole subtree and sectors by their component, and then hand it to
 * PlaceInCircle, which spaces the objects evenly.
 */
#include "wheel/WheelTools.hpp"

#include "wheel/Sector.hpp"

namespace palq::wheel {
namespace {

using Objects = std::vector<Ref<SceneObject>>;

void CollectDescendants(const SceneObject& object, Objects& found) {
    for (const Ref<SceneObject>& child : object.Children()) {
        found.push_back(child);
        CollectDescendants(*child, found);
    }
}

void PlaceInCircle(SceneObject& center, const Objects& objects, float radius, float firstStep) {
    constexpr float kTop = 90;
    constexpr float kFullTurn = 360;
    float step = firstStep;
    for (const Ref<SceneObject>& object : objects) {
        // Four objects with a first step of 0.5 get 45, -45, -135 and -225 degrees. An empty list
        // never reaches this division.
        const float angle = kTop - kFullTurn * step++ / static_cast<float>(objects.size());
        // Nested objects end up directly under the centre.
        object->SetParent(center, Keep::LocalPlace);
        object->SetLocalPosition(radius * Vec3(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)), 0));
        object->SetLocalEulerAngles({0, 0, angle});
    }
}

} // namespace

void LampsPositions::SetPostion() const {
    Objects lamps;
    CollectDescendants(Object(), lamps);
    Object().SetLocalPosition({});
    PlaceInCircle(Object(), lamps, dist, 0.5f);
}

void SetTextPosition::SetPostion() const {
    Objects sectors;
    for (const Ref<Sector>& sector : Object().GetAllInChildren<Sector>(IncludeInactive::Yes)) {
        sectors.emplace_back(sector->Object());
    }
    PlaceInCircle(Object(), sectors, dist, 0);
}

} // namespace palq::wheel
