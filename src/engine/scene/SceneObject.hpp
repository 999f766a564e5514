#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Time.hpp"

namespace palq {

class Component;

enum class IncludeInactive { No, Yes };
/// Which of an object's two places stays as it is when the object gets another parent.
enum class Keep { WorldPlace, LocalPlace };

/// A node of the scene tree: a name, a place in space, an active flag, ordered children and components.
class SceneObject final : public Referable {
public:
    /// A new object at the top of the active scene.
    static SceneObject& Create(std::string name);
    /// A new last child.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {});
    /// Takes effect at the end of the frame.
    void Destroy(float afterSeconds = 0);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    /// The names from the top of the scene down to this object, each after a slash.
    std::string Path() const;

    // Activity

    /// Its own flag.
    bool IsActive() const { return active; }
    /// Its own flag and those of all its ancestors.
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool value);
    /// The game's clock, or the system's for an object of the overlay.
    const Clock& OwnClock() const { return *clock; }

    // The tree

    /// Empty at the top of a scene.
    Ref<SceneObject> Parent() const;
    /// An empty parent moves it to the top of its scene.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPlace);
    /// True for the object itself too.
    bool IsUnder(const SceneObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// A copy, so that the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const;
    /// The descendant at a path of names, such as "Lid/Latch"; empty when there is none.
    Ref<SceneObject> Find(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);

    // Its place

    Vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEulerAngles(localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEulerAngles(degrees)); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation * FromEulerAngles(degrees))); }

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEulerAngles(degrees)); }
    /// The product of its own scale and its ancestors'.
    Vec3 WorldScale() const;
    /// Its z axis, in the world.
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }

    const Mat4& WorldMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const { return Vec3(WorldMatrix() * Vec4(point, 1)); }
    Vec3 WorldToLocal(Vec3 point) const;

    // Components

    /// On an object that is active in the scene, the new component's hooks fire at once.
    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned), T::template HooksOf<T>());
        return component;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Its first T; empty when it has none.
    template <class T>
    Ref<T> Get() const {
        return static_cast<T*>(FindComponent(&CastTo<T>));
    }
    /// Each of its own T.
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> all;
        for (const auto& component : components) {
            if (void* found = CastTo<T>(component.get())) {
                all.emplace_back(static_cast<T*>(found));
            }
        }
        return all;
    }
    /// The first T on this object or, depth first, under it.
    template <class T>
    Ref<T> GetInChildren(IncludeInactive inactive = IncludeInactive::No) const {
        std::vector<void*> found;
        CollectComponents(&CastTo<T>, inactive, true, found);
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    /// Every T on this object and, depth first, under it.
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(IncludeInactive inactive = IncludeInactive::No) const {
        std::vector<void*> found;
        CollectComponents(&CastTo<T>, inactive, false, found);
        std::vector<Ref<T>> all;
        all.reserve(found.size());
        for (void* component : found) {
            all.emplace_back(static_cast<T*>(component));
        }
        return all;
    }
    /// The nearest T on this object or above it.
    template <class T>
    Ref<T> GetInParents() const {
        for (const SceneObject* object = this; object; object = object->parent) {
            if (void* found = object->FindComponent(&CastTo<T>)) {
                return static_cast<T*>(found);
            }
        }
        return nullptr;
    }

private:
    friend class Component;
    friend class SceneTree;
    friend class Template;

    using Cast = void* (*)(Component*);

    template <class T>
    static void* CastTo(Component* component) {
        return dynamic_cast<T*>(component);
    }

    explicit SceneObject(std::string objectName);

    void Attach(std::unique_ptr<Component> component, unsigned hooks);
    void* FindComponent(Cast cast) const;
    void CollectComponents(Cast cast, IncludeInactive inactive, bool firstOnly, std::vector<void*>& found) const;

    SceneObject& AdoptChild(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void SpreadClock(const Clock& newClock);
    void MarkMoved();

    std::string name;
    /// Null only for the root of a scene, which the rest of the program never sees as a parent.
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    const Clock* clock = &Time::GameClock();

    bool active = true;
    bool activeInScene = false;
    /// Overrides its own flag while it is being built or destroyed.
    bool heldInactive = false;
    mutable bool moved = true;

    Vec3 localPosition{0};
    Quat localRotation = glm::identity<Quat>();
    Vec3 localScale{1};
    mutable Mat4 worldMatrix{1};
};

} // namespace palq
