/*
 * Looks through an object's components for live pointer handlers, and climbs from parent to parent
 * until an object has one that passes the test.
 */
#include "engine/input/PointerHandler.hpp"

#include <algorithm>

#include "engine/scene/Component.hpp"

namespace palq {

bool PointerHandler::IsOn(const SceneObject& object, Test test) {
    return std::ranges::any_of(object.GetAll<Component>(), [test](const Ref<Component>& component) {
        // A cross cast: it succeeds only for a component whose class also derives from
        // PointerHandler.
        const auto* handler = dynamic_cast<const PointerHandler*>(component.Get());
        return handler && component->IsLive() && (!test || (handler->*test)());
    });
}

Ref<SceneObject> PointerHandler::Nearest(Ref<SceneObject> object, Test test) {
    while (object && !IsOn(*object, test)) {
        object = object->Parent();
    }
    return object;
}

} // namespace palq
