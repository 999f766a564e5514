#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

/// Values to and from text, the same in every locale. A number's plain text is `fmt::to_string(number)`.
namespace palq {

inline constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

/// "True" or "False".
std::string BoolText(bool value);
/// 1234567 as "1,234,567".
std::string GroupThousands(std::int64_t number, std::string_view separator = ",");

// These allow white space around the value and a sign before a number, and give nothing for any other text.
/// "True" or "False" in any letter case.
std::optional<bool> ParseBool(std::string_view text);
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// Keeps empty pieces, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view WithoutByteOrderMark(std::string_view text);

template <class List>
std::string Join(const List& list, std::string_view separator) {
    return fmt::format("{}", fmt::join(list, separator));
}

// These change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// One argument of FormatText.
struct TextArgument {
    template <class T>
    TextArgument(const T& argument) {
        if constexpr (std::same_as<T, bool>) {
            text = BoolText(argument);
        } else {
            text = fmt::format("{}", argument);
            if constexpr (std::is_arithmetic_v<T>) {
                number = static_cast<double>(argument);
            }
        }
    }

    std::string text;
    std::optional<double> number;
};

std::string FormatTextWith(std::string_view pattern, std::initializer_list<TextArgument> arguments);

/// Fills a pattern that is known only at run time, such as a translation. "{0}" is the first argument, and "{{" and
/// "}}" are braces. A number can be given its least digits and its decimals, "{0:00}" or "{0:0.0}", or be grouped in
/// thousands, "{0:n0}". A place that names no argument stays as it is.
template <class... Args>
std::string FormatText(std::string_view pattern, const Args&... args) {
    return FormatTextWith(pattern, {TextArgument(args)...});
}

} // namespace palq
