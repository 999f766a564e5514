#include "engine/scene/SceneObject.hpp"

namespace palq {

void SceneObject::SetLocalPosition(Vec3 position) {
    localPosition = position;
    MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    localRotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    localScale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->WorldToLocal(position) : position);
}

Quat SceneObject::Rotation() const {
    return parent ? parent->Rotation() * localRotation : localRotation;
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

Vec3 SceneObject::WorldScale() const {
    return parent ? parent->WorldScale() * localScale : localScale;
}

const Mat4& SceneObject::WorldMatrix() const {
    if (moved) {
        const glm::mat3 axes = glm::mat3_cast(localRotation);
        const Mat4 local(Vec4(axes[0] * localScale.x, 0), Vec4(axes[1] * localScale.y, 0),
                         Vec4(axes[2] * localScale.z, 0), Vec4(localPosition, 1));
        worldMatrix = parent ? parent->WorldMatrix() * local : local;
        moved = false;
    }
    return worldMatrix;
}

// Undone step by step and not by an inverse matrix, which an object scaled to nothing does not have.
Vec3 SceneObject::WorldToLocal(Vec3 point) const {
    Vec3 local = (parent ? parent->WorldToLocal(point) : point) - localPosition;
    if (localRotation != glm::identity<Quat>()) {
        local = glm::conjugate(localRotation) * local;
    }
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        local[axis] = localScale[axis] != 0 ? local[axis] / localScale[axis] : 0;
    }
    return local;
}

// An object is only ever up to date when its parent is, so the walk stops at one that is marked already.
void SceneObject::MarkMoved() {
    if (!moved) {
        moved = true;
        for (const auto& child : children) {
            child->MarkMoved();
        }
    }
}

} // namespace palq
