/*
 * Keeps the tree of scene objects consistent while it changes. Ownership runs down through the
 * children, and parent is a plain pointer back up; SetParent moves a whole subtree by LeaveParent
 * and AdoptChild. Whether an object is active in the scene is stored in each node, so a change of
 * flag or parent has to end in RefreshActivity, which updates the subtree first and then lets its
 * components call their hooks.
 */
#include "engine/scene/SceneObject.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Component.hpp"
#include "engine/scene/SceneTree.hpp"

namespace palq {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name) {
    return PerRun<SceneTree>().ActiveRoot().AddChild(std::move(name));
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 position) {
    SceneObject& child = AdoptChild(std::unique_ptr<SceneObject>(new SceneObject(std::move(childName))));
    child.localPosition = position;
    // Copied without RefreshActivity, because a new object has no components to tell and no
    // children to reach.
    child.activeInScene = activeInScene;
    return child;
}

void SceneObject::Destroy(float afterSeconds) {
    PerRun<SceneTree>().DestroyLater(*this, afterSeconds);
}

std::string SceneObject::Path() const {
    // Parent() is empty at the top, which leaves the root's name out: Latch under Lid under the
    // root gives "/Lid/Latch".
    const Ref<SceneObject> above = Parent();
    return (above ? above->Path() : "") + "/" + name;
}

void SceneObject::SetActive(bool value) {
    if (value != active) {
        active = value;
        RefreshActivity();
    }
}

Ref<SceneObject> SceneObject::Parent() const {
    return parent && parent->parent ? parent : nullptr;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (!parent) {
        throw std::logic_error("The root of a scene cannot be moved: " + name);
    }
    SceneObject* target = newParent.Get();
    if (!target) {
        // Climbs to the one object without a parent, the root of this scene.
        for (target = parent; target->parent;) {
            target = target->parent;
        }
    }
    if (target == parent) {
        return;
    }
    // Has to be tested before LeaveParent, or the subtree would end up owning itself, cut off from
    // the scene.
    if (target->IsUnder(*this)) {
        throw std::logic_error("An object cannot be put under itself: " + Path());
    }

    // Read before the move, while the old ancestors still determine them.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 oldParentScale = parent->WorldScale();
    target->AdoptChild(LeaveParent());
    if (keep == Keep::WorldPlace) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 newParentScale = target->WorldScale();
        for (int axis = 0; axis < Vec3::length(); ++axis) {
            if (newParentScale[axis] != 0) {
                // Keeps the product of the scales: a local 2 under a parent of 3 is 6 in the
                // world, so under a parent of 1.5 it becomes 2 * 3 / 1.5 = 4. An axis on which the
                // new parent's scale is 0 keeps its local value.
                localScale[axis] *= oldParentScale[axis] / newParentScale[axis];
            }
        }
    }
    // Needed for Keep::LocalPlace too, where no setter has run although the ancestors differ.
    MarkMoved();
    RefreshActivity();
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> copy;
    copy.reserve(children.size());
    for (const auto& child : children) {
        copy.emplace_back(child.get());
    }
    return copy;
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const auto slash = path.find('/');
    for (const auto& child : children) {
        // Without a slash, substr takes the whole path. Only the first child of a name is
        // followed, so a later sibling of the same name is not searched.
        if (child->name == path.substr(0, slash)) {
            return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    if (!parent) {
        return 0;
    }
    // From the back, where the objects that come and go are.
    const auto& siblings = parent->children;
    const auto found =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& sibling) { return sibling.get() == this; });
    // The distance to rend is one more than the index: for index 2 of 4, found is one step from
    // rbegin, and 3 - 1 = 2.
    return static_cast<int>(siblings.rend() - found) - 1;
}

void SceneObject::SetSiblingIndex(int index) {
    if (SceneObject* above = parent) {
        // The index counts among the remaining siblings, as the object has already left: of 3
        // children, index 9 is clamped to 2, the last place. LeaveParent clears parent, so it is
        // put back by hand; clock and activity stay valid under the same parent.
        auto self = LeaveParent();
        parent = above;
        above->children.insert(above->children.begin() + std::clamp(index, 0, above->ChildCount()), std::move(self));
    }
}

void SceneObject::Attach(std::unique_ptr<Component> component, unsigned hooks) {
    component->componentObject = this;
    component->componentHooks = hooks;
    // The object is set and the component stored before this, because the hooks may fire here and
    // may use Object() or look the component up.
    components.emplace_back(std::move(component))->FollowActivity();
}

void* SceneObject::FindComponent(Cast cast) const {
    for (const auto& component : components) {
        // The result is a T* turned into void*, so the caller may cast it back to that same T
        // only.
        if (void* found = cast(component.get())) {
            return found;
        }
    }
    return nullptr;
}

// Goes by each child's own flag, not by activeInScene, and does not test the object it starts
// from. With firstOnly, one object may still add several matches; the caller takes the front one.
void SceneObject::CollectComponents(Cast cast, IncludeInactive inactive, bool firstOnly,
                                    std::vector<void*>& found) const {
    for (const auto& component : components) {
        if (void* match = cast(component.get())) {
            found.push_back(match);
        }
    }
    for (const auto& child : children) {
        if (firstOnly && !found.empty()) {
            return;
        }
        if (child->active || inactive == IncludeInactive::Yes) {
            child->CollectComponents(cast, inactive, firstOnly, found);
        }
    }
}

SceneObject& SceneObject::AdoptChild(std::unique_ptr<SceneObject> child) {
    child->parent = this;
    child->SpreadClock(*clock);
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    // Needs a parent; SiblingIndex must be read while the object is still in the list.
    const auto place = parent->children.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

// All flags change before any hook fires, so a hook sees the whole subtree in its new state.
void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) {
        component->FollowActivity();
    }
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool value = active && !heldInactive && (!parent || parent->activeInScene);
    // The descendants depend on this object only through activeInScene, so if that is unchanged,
    // the subtree is already right.
    if (value == activeInScene) {
        return;
    }
    activeInScene = value;
    for (const auto& component : components) {
        affected.push_back(component.get());
        if (!value) {
            // Delayed calls are left alone, as they go on while the object is inactive.
            component->StopAllRoutines();
        }
    }
    for (const auto& child : children) {
        child->SpreadActivity(affected);
    }
}

void SceneObject::SpreadClock(const Clock& newClock) {
    // Children take their parent's clock when adopted, so an object that already has this one
    // needs no walk below it.
    if (clock != &newClock) {
        clock = &newClock;
        for (const auto& child : children) {
            child->SpreadClock(newClock);
        }
    }
}

} // namespace palq
