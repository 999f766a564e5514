#pragma once

#include "engine/scene/SceneObject.hpp"

namespace palq {

/// The point that lies that much nearer to the viewer.
inline Vec3 Nearer(Vec3 position, float distance) {
    return {position.x, position.y, position.z - distance};
}

inline void BringNearer(SceneObject& object, float distance) {
    object.SetPosition(Nearer(object.Position(), distance));
}

} // namespace palq
