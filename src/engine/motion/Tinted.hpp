#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

/// A component with a public `Color`, such as a sprite, a label or a panel.
template <class T>
concept HasColor = std::derived_from<T, Component> && std::same_as<decltype(T::Color), Color>;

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

} // namespace palq
