/*
 * Turns the text of an enumeration's declaration into a list of names and numbers, and searches it
 * both ways. The constructor counts as the language does, from 0 or on from the last given value.
 * Lookups scan in the order of declaration, so of two names for one number NameOf gives the first.
 * The names are views into the declaration, which must outlive the table.
 */
#include "engine/core/Enum.hpp"

#include <algorithm>
#include <charconv>

namespace palq {
namespace {

std::string_view WithoutBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::optional<int> ReadNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

} // namespace

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    while (!declaration.empty()) {
        const std::string_view entry = declaration.substr(0, declaration.find(','));
        // The last entry has no comma to remove, hence the limit.
        declaration.remove_prefix(std::min(entry.size() + 1, declaration.size()));

        const auto equals = entry.find('=');
        if (equals != std::string_view::npos) {
            // "None = -1, Left" gives -1 and then 0; a value that is no plain decimal throws here.
            next = ReadNumber(WithoutBlanks(entry.substr(equals + 1))).value();
        }
        members.push_back({WithoutBlanks(entry.substr(0, equals)), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto found = std::ranges::find(members, value, &Member::value);
    return found != members.end() ? std::string(found->name) : std::to_string(value);
}

std::optional<int> EnumTable::Parse(std::string_view text) const {
    const auto found = std::ranges::find(members, text, &Member::name);
    // A number passes even when no member has it.
    return found != members.end() ? found->value : ReadNumber(text);
}

bool EnumTable::Has(int value) const {
    return std::ranges::find(members, value, &Member::value) != members.end();
}

} // namespace palq
