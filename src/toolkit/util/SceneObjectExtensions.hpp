/*
 * Walks object trees and finds components, also by an abstract class they implement. The interface
 * searches first gather plain components, from the loaded scenes or from one object's tree, and
 * Implementing then keeps those that cast to T. The single-result forms build that whole list and
 * take its first entry, or null when it is empty.
 */
#pragma once

#include <type_traits>
#include <vector>

#include "engine/scene/Component.hpp"
#include "engine/scene/Scenes.hpp"

namespace palq::toolkit {

struct SceneObjectExtensions {
    /// Appends every descendant, depth first.
    static void GetChilds(const SceneObject& g, std::vector<Ref<SceneObject>>& gList) {
        for (const Ref<SceneObject>& child : g.Children()) {
            // A child goes in before its own children: B with a child C, then D, gives B, C, D.
            // The list is not cleared first.
            gList.push_back(child);
            GetChilds(*child, gList);
        }
    }

    template <class T>
    static T& GetOrAddComponent(SceneObject& child) {
        const Ref<T> found = child.Get<T>();
        return found ? *found : child.Add<T>();
    }

    /// The components of active objects that implement T, in all loaded scenes and not only on the given object.
    template <class T>
    static std::vector<T*> GetInterfaces(const SceneObject& /*gObj*/) {
        return Implementing<T>(Scenes::FindAll<Component>());
    }

    template <class T>
    static std::vector<T*> GetInterfacesInChildren(const SceneObject& gObj) {
        return Implementing<T>(gObj.GetAllInChildren<Component>());
    }

    template <class T>
    static T* GetInterface(const SceneObject& gObj) {
        // The search spans the scenes, so the result may sit on another object than gObj.
        const std::vector<T*> all = GetInterfaces<T>(gObj);
        return all.empty() ? nullptr : all.front();
    }

    template <class T>
    static T* GetInterfaceInChildren(const SceneObject& gObj) {
        const std::vector<T*> all = GetInterfacesInChildren<T>(gObj);
        return all.empty() ? nullptr : all.front();
    }

private:
    template <class T>
    static std::vector<T*> Implementing(const std::vector<Ref<Component>>& components) {
        static_assert(std::is_abstract_v<T>, "Specified type is not an interface!");
        std::vector<T*> found;
        for (const Ref<Component>& component : components) {
            // T need not derive from Component, as the cast can go across the object's classes.
            // The raw pointers do not keep their components alive.
            if (auto* implementation = dynamic_cast<T*>(component.Get())) {
                found.push_back(implementation);
            }
        }
        return found;
    }
};

} // namespace palq::toolkit
