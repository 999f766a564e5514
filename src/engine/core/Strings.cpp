/*
 * Parses, edits and formats text independently of the locale. The number parsers share
 * ParseNumber, which takes the whole trimmed text or nothing. FormatTextWith walks a pattern and
 * hands the inside of each pair of braces to Filled, which picks the argument and has Styled shape
 * it through Fixed and Grouped.
 */
#include "engine/core/Strings.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace palq {
namespace {

// The result is a view into `text`, and is empty when there is nothing but white space.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kWhiteSpace);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts no plus sign, so "+5" loses its own here. "+-5" keeps it and therefore
    // fails, where stripping would have made it -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Reaching the end rules out "12px", and the finite check rules out "inf" and "nan", which
    // from_chars reads as floating-point numbers. A number too large for its type comes back as an
    // error.
    return error == std::errc() && stop == end && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& letter : shifted) {
        // Only the 26 ASCII letters move; the bytes of multi-byte UTF-8 characters stay as they
        // are.
        if (letter >= from && letter <= from + ('z' - 'a')) {
            letter = static_cast<char>(letter - from + to);
        }
    }
    return shifted;
}

/// Puts separators into the whole part of a number's text.
std::string Grouped(std::string number, std::string_view separator) {
    constexpr std::size_t kGroupSize = 3;
    const std::size_t firstDigit = number.starts_with('-') ? 1 : 0;
    // Goes from right to left, so that an insertion does not shift the places still to come:
    // "-1234567.5" becomes "-1234,567.5", then "-1,234,567.5". The minus sign is not counted as a
    // digit, or "-123" would become "-,123".
    for (std::size_t end = std::min(number.find('.'), number.size()); end > firstDigit + kGroupSize;) {
        end -= kGroupSize;
        number.insert(end, separator);
    }
    return number;
}

/// Halves round away from zero, as people expect of a number that they read.
std::string Fixed(double number, int leastDigits, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double rounded = std::round(number * scale) / scale;
    // The width covers the point and the decimals too: 3.25 with two least digits and one decimal
    // is padded to four characters, "03.3".
    const int width = std::max(leastDigits, 1) + (decimals > 0 ? decimals + 1 : 0);
    // The sign is taken after rounding, so -0.04 with one decimal reads "0.0" and not "-0.0". It
    // stands outside the padding: -5 with two digits is "-05".
    return fmt::format("{}{:0{}.{}f}", rounded < 0 ? "-" : "", std::abs(rounded), width, decimals);
}

std::string Styled(const TextArgument& argument, std::string_view style) {
    if (!argument.number || style.empty()) {
        return argument.text;
    }
    // "N2" turns 1234.5 into "1,234.50"; a second character that is no digit counts as 0 decimals.
    if (style.size() == 2 && ToLower(style).starts_with('n')) {
        return Grouped(Fixed(*argument.number, 1, ParseInt(style.substr(1)).value_or(0)), ",");
    }
    // Only zeros count, before the point as least digits and after it as decimals: "00.0" asks for
    // two and one.
    const std::size_t point = std::min(style.find('.'), style.size());
    const auto zerosIn = [](std::string_view part) { return static_cast<int>(std::ranges::count(part, '0')); };
    return Fixed(*argument.number, zerosIn(style.substr(0, point)), zerosIn(style.substr(point)));
}

/// What stands for the inside of one pair of braces.
std::optional<std::string> Filled(std::string_view place, std::initializer_list<TextArgument> arguments) {
    const std::size_t colon = place.find(':');
    // Text that is no number becomes -1, and like an index past the arguments it yields nothing,
    // which leaves the braces in the output as written.
    const int index = ParseInt(place.substr(0, colon)).value_or(-1);
    if (index < 0 || index >= std::ssize(arguments)) {
        return std::nullopt;
    }
    return Styled(std::data(arguments)[index], colon == std::string_view::npos ? "" : place.substr(colon + 1));
}

} // namespace

std::string BoolText(bool value) {
    return value ? "True" : "False";
}

std::string GroupThousands(std::int64_t number, std::string_view separator) {
    return Grouped(std::to_string(number), separator);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trimmed(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    // Empty pieces are kept: "a,,b" gives three, and an empty text gives one empty piece.
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Trim(std::string_view text) {
    return std::string(Trimmed(text));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Goes on behind each match and never searches what it put in, so replacing "aa" by "a" in
    // "aaa" gives "aa". An empty `from` is found everywhere and would loop for ever, so it changes
    // nothing.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    result.append(text);
    return result;
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string FormatTextWith(std::string_view pattern, std::initializer_list<TextArgument> arguments) {
    std::string result;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        const auto filled =
            close != std::string_view::npos ? Filled(pattern.substr(1, close - 1), arguments) : std::nullopt;
        if (filled) {
            // Goes straight to the result, so braces inside an argument are not filled in turn.
            result += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            result += pattern.front();
            // Doubled braces shrink to one: in "{{0}}" the place reads "{0", which is no index, so
            // "{" is written, then "0", then "}".
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}

} // namespace palq
