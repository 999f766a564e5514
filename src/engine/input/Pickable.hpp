#pragma once

#include <optional>
#include <vector>

#include "engine/render/Renderer.hpp"

namespace palq {

/// The side of a collider, widget or panel that the pointer can hit. Its component lists it while it is live.
class Pickable {
public:
    static const std::vector<Pickable*>& Listed();

    virtual Component& AsComponent() = 0;
    virtual bool IsWidget() const = 0;
    /// False while the pointer passes through it everywhere.
    virtual bool StopsPointer() const = 0;
    virtual bool Overlaps(Vec2 worldPoint) const = 0;
    /// An upright rectangle round the part that can be hit.
    virtual Rect PickArea() const = 0;
    virtual SortKey PickOrder() const = 0;

protected:
    ~Pickable() = default;

    void List();
    void Unlist();

private:
    std::size_t listIndex = 0;
};

/// The upright rectangle round what a matrix makes of another.
Rect Transformed(const Mat4& matrix, const Rect& area);

inline Rect ToWorld(const SceneObject& object, const Rect& localArea) {
    return Transformed(object.WorldMatrix(), localArea);
}

/// Where a ray along z meets an object's xy plane through `localOrigin`, measured from there in the object's units.
/// Nothing when the plane is seen edge-on or is scaled to nothing.
std::optional<Vec2> ProjectInto(const SceneObject& object, Vec2 worldPoint, Vec3 localOrigin = {});

} // namespace palq
