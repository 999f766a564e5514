#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

/// A component with a public `Color`, such as a sprite, a widget or a label.
template <class T>
concept HasColor = std::derived_from<T, Component> && std::same_as<decltype(T::Color), Color>;

/// A component with a public `Alpha`, such as a panel.
template <class T>
concept HasAlpha = std::derived_from<T, Component> && std::same_as<decltype(T::Alpha), float>;

/// The colour of any component that has one.
struct Tinted {
    template <HasColor T>
    Tinted(T& component) : owner(component), color(&component.Color) {}
    template <HasColor T>
    Tinted(const Ref<T>& component) : Tinted(*component) {}

    Ref<Component> owner;
    /// Only while there is an owner.
    Color* color;
};

/// The opacity of any component that has one.
struct Faded {
    template <HasColor T>
    Faded(T& component) : owner(component), alpha(&component.Color.a) {}
    template <HasAlpha T>
        requires(!HasColor<T>)
    Faded(T& component) : owner(component), alpha(&component.Alpha) {}
    template <class T>
    Faded(const Ref<T>& component) : Faded(*component) {}

    Ref<Component> owner;
    /// Only while there is an owner.
    float* alpha;
};

} // namespace palq
