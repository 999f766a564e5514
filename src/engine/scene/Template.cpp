/*
 * Makes scene objects from a shared recipe. Both forms of Instantiate and Prototype go through
 * Make, which builds the object while it is held inactive and then lets its activity take effect.
 * Copies of a template share the recipe, and with it the one prototype.
 */
#include "engine/scene/Template.hpp"

#include <stdexcept>

#include "engine/scene/SceneTree.hpp"

namespace palq {

struct Template::Recipe {
    std::string name;
    ObjectBuilder build;
    Ref<SceneObject> prototype;
};

Template::Template(std::string name, ObjectBuilder build)
    : recipe(std::make_shared<Recipe>(std::move(name), std::move(build))) {}

SceneObject& Template::Instantiate(Ref<SceneObject> parent) const {
    return Make(std::move(parent), nullptr);
}

SceneObject& Template::Instantiate(Vec3 position, Quat rotation, Ref<SceneObject> parent) const {
    return Make(std::move(parent), [&](SceneObject& object) {
        object.SetPosition(position);
        object.SetRotation(rotation);
    });
}

const SceneObject& Template::Prototype() const {
    Ref<SceneObject>& prototype = Required().prototype;
    if (!prototype) {
        // Made on first use, and again if the former one is gone. The inactive root above it keeps
        // it from becoming active.
        prototype = Instantiate(PerRun<SceneTree>().PrototypeRoot());
    }
    return *prototype;
}

const std::string& Template::Name() const {
    return Required().name;
}

Template::Recipe& Template::Required() const {
    if (!recipe) {
        throw std::logic_error("Used an empty template");
    }
    return *recipe;
}

SceneObject& Template::Make(Ref<SceneObject> parent, const ObjectBuilder& finish) const {
    // Name() throws for an empty template, so no object is left behind and the recipe can be used
    // freely below.
    SceneObject& object = parent ? parent->AddChild(Name()) : SceneObject::Create(Name());
    object.heldInactive = true;
    object.activeInScene = false;
    recipe->build(object);
    if (finish) {
        // After the builder, so a placement given by the caller wins.
        finish(object);
    }
    object.heldInactive = false;
    object.RefreshActivity();
    return object;
}

} // namespace palq
