#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>

#include "engine/core/Enum.hpp"

namespace palq {

template <class E>
concept FlagEnum = std::is_enum_v<E> && std::same_as<std::underlying_type_t<E>, std::int32_t>;

/// Treats an enumeration's members as bits.
struct EnumFlag {
    /// True when the two have any bit in common.
    template <FlagEnum E>
    static constexpr bool IsSet(E flags, E flag) {
        return (ToInt(flags) & ToInt(flag)) != 0;
    }

    template <FlagEnum E>
    static constexpr void Set(E& flags, E flag) {
        flags = static_cast<E>(ToInt(flags) | ToInt(flag));
    }

    template <FlagEnum E>
    static constexpr void Unset(E& flags, E flag) {
        flags = static_cast<E>(ToInt(flags) & ~ToInt(flag));
    }
};

struct EnumUtil {
    template <NamedEnum E>
    static std::vector<E> GetValues() {
        return EnumValues<E>();
    }
};

/// Steps through an enumeration's members in ascending order, round and round.
struct Extensions {
    /// The first member after the last, and after a value that is no member.
    template <NamedEnum E>
    static E Next(E value) {
        const std::vector<E> members = Ascending<E>();
        const auto found = std::ranges::find(members, value);
        return members.end() - found > 1 ? found[1] : members.front();
    }

    /// The last member before the first, and before a value that is no member.
    template <NamedEnum E>
    static E Before(E value) {
        const std::vector<E> members = Ascending<E>();
        const auto found = std::ranges::find(members, value);
        return found == members.begin() ? members.back() : found[-1];
    }

private:
    template <NamedEnum E>
    static std::vector<E> Ascending() {
        std::vector<E> members = EnumValues<E>();
        std::ranges::sort(members);
        return members;
    }
};

} // namespace palq
