#pragma once

#include "engine/scene/Component.hpp"

namespace palq::toolkit {

/// Makes `component` the instance of its class, or destroys its object when there is one already. Says which.
template <class T>
bool ClaimInstance(T& component) {
    if (T::Instance) {
        component.Object().Destroy();
        return false;
    }
    T::Instance = component;
    return true;
}

} // namespace palq::toolkit
