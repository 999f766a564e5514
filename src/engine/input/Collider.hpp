#pragma once

#include <vector>

#include "engine/scene/Component.hpp"

namespace palq {

class Camera;

/// A flat shape in its object's xy plane, which the pointer can hit and queries can find. One without a
/// PointerHandler at or above it shields what lies behind.
class Collider : public Component {
public:
    /// The live colliders over a point of the world, whatever their z; the nearest (smallest z) comes first.
    static std::vector<Ref<Collider>> OverlapPoint(Vec2 worldPoint);
    /// The nearest live collider that `camera` shows at a screen point; empty when there is none.
    static Ref<Collider> Raycast(const Camera& camera, Vec2 screenPoint);

    bool Overlaps(Vec2 worldPoint) const;
    Vec3 WorldCenter() const { return Object().LocalToWorld(Center); }

    /// In its object's space, as are the sizes.
    Vec3 Center{};

protected:
    virtual bool Contains(Vec2 fromCenter) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::size_t liveIndex = 0;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : Size(size, 0) {}

    Vec3 Size;

private:
    bool Contains(Vec2 fromCenter) const override;
};

class CircleCollider final : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : Radius(radius) {}

    float Radius;

private:
    bool Contains(Vec2 fromCenter) const override;
};

} // namespace palq
