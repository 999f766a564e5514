#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.hpp"

namespace palq {

/// Fills a new object with components and children. No hook fires until it has returned.
using ObjectBuilder = std::function<void(SceneObject&)>;

/// A named recipe for a scene object. Copies are the same template: they compare equal and can be a map's key.
class Template {
public:
    /// An empty template, of which nothing can be made.
    Template() = default;
    Template(std::string name, ObjectBuilder build);

    /// A new instance under `parent`, or at the top of the active scene. Throws when the template is empty.
    SceneObject& Instantiate(Ref<SceneObject> parent = {}) const;
    /// The same, but placed in the world before its hooks fire.
    SceneObject& Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent = {}) const;
    /// An instance that never becomes active, for reading what the template holds.
    const SceneObject& Prototype() const;

    const std::string& Name() const;
    explicit operator bool() const { return recipe != nullptr; }
    auto operator<=>(const Template&) const = default;

private:
    struct Recipe;

    Recipe& Required() const;
    SceneObject& Make(Ref<SceneObject> parent, const ObjectBuilder& finish) const;

    std::shared_ptr<Recipe> recipe;
};

} // namespace palq
