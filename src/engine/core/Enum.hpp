#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

/// Declares an `enum class` that knows its members' names: `PALQ_ENUM(Side, None = -1, Left, Right);`.
/// A value, where one is given, is a plain decimal number.
#define PALQ_ENUM(Name, ...) PALQ_DECLARE_ENUM([[maybe_unused]] inline, Name, __VA_ARGS__)
/// The same inside a class.
#define PALQ_NESTED_ENUM(Name, ...) PALQ_DECLARE_ENUM(friend, Name, __VA_ARGS__)

#define PALQ_DECLARE_ENUM(Specifier, Name, ...)        \
    enum class Name;                                   \
    Specifier std::string_view EnumDeclaration(Name) { \
        return #__VA_ARGS__;                           \
    }                                                  \
    enum class Name { __VA_ARGS__ }

namespace palq {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

/// The members of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of() {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    std::span<const Member> Members() const { return members; }
    std::string NameOf(int value) const;
    std::optional<int> Parse(std::string_view text) const;
    bool Has(int value) const;

private:
    std::vector<Member> members;
};

template <class E>
    requires std::is_enum_v<E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

/// The member's name, or the number when it names no member.
template <NamedEnum E>
std::string ToString(E value) {
    return EnumTable::Of<E>().NameOf(ToInt(value));
}

/// Reads a member's name, or any decimal number.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view text) {
    const std::optional<int> value = EnumTable::Of<E>().Parse(text);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
bool IsDefined(E value) {
    return EnumTable::Of<E>().Has(ToInt(value));
}

/// Every member, in the order of the declaration.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTable::Of<E>().Members()) {
        values.push_back(static_cast<E>(member.value));
    }
    return values;
}

} // namespace palq

template <palq::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E value, fmt::format_context& context) const {
        return fmt::formatter<std::string_view>::format(palq::ToString(value), context);
    }
};
