#pragma once

#include <vector>

#include "engine/input/Pickable.hpp"

namespace palq {

class Camera;

/// A flat shape in its object's xy plane, which the pointer can hit and queries can find. One without a
/// PointerHandler at or above it shields what lies behind.
class Collider : public Component, public Pickable {
public:
    /// The live colliders over a point of the world, whatever their z; the nearest (smallest z) comes first.
    static std::vector<Ref<Collider>> OverlapPoint(Vec2 worldPoint);
    /// The nearest live collider that `camera` shows at a screen point; empty when there is none.
    static Ref<Collider> Raycast(const Camera& camera, Vec2 screenPoint);

    bool Overlaps(Vec2 worldPoint) const final;
    Vec3 WorldCenter() const { return Object().LocalToWorld(Center); }

    /// In its object's space, as are the sizes.
    Vec3 Center{};

protected:
    virtual bool Contains(Vec2 fromCenter) const = 0;
    virtual Vec2 Extent() const = 0;

private:
    void OnEnable() override { List(); }
    void OnDisable() override { Unlist(); }

    Component& AsComponent() override { return *this; }
    bool IsWidget() const override { return false; }
    bool StopsPointer() const override { return true; }
    Rect PickArea() const override { return ToWorld(Object(), Rect::Around(Center, Extent())); }
    SortKey PickOrder() const override { return {.z = WorldCenter().z}; }
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : Size(size, 0) {}

    Vec3 Size;

private:
    bool Contains(Vec2 fromCenter) const override { return Rect::Around({}, Size).Contains(fromCenter); }
    Vec2 Extent() const override { return Size; }
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : Radius(radius) {}

    float Radius;

private:
    bool Contains(Vec2 fromCenter) const override { return glm::length(fromCenter) <= Radius; }
    Vec2 Extent() const override { return Vec2(2 * Radius); }
};

} // namespace palq
