/*
 * Follows a dotted key through the state to one value and tests that value against the expected
 * text. Find does the walking for both public methods, and Matches does the comparing.
 */
#include "playtest/Expectation.hpp"

#include <algorithm>

#include "engine/core/Strings.hpp"

namespace palq {
namespace {

std::string TextOf(const Json& json) {
    return json.IsString() ? json.AsString() : json.Dump();
}

bool Matches(const Json& json, std::string_view value) {
    if (TextOf(json) == value) {
        return true;
    }
    // A list is searched before the operators are looked at, so `~` and `<` apply to each element
    // in turn, and an empty list meets only its own dump.
    if (json.IsArray()) {
        return std::ranges::any_of(json.AsArray(), [&](const Json& element) { return Matches(element, value); });
    }
    if (value.starts_with('~')) {
        return TextOf(json).find(value.substr(1)) != std::string::npos;
    }
    if (!json.IsNumber() || !(value.starts_with('<') || value.starts_with('>'))) {
        return false;
    }
    const std::optional<double> limit = ParseDouble(value.substr(1));
    return limit && (value.starts_with('<') ? json.AsDouble() < *limit : json.AsDouble() > *limit);
}

} // namespace

// A key that is not there meets nothing, not even an opposite, so that a misspelt one cannot pass.
bool Expectation::IsMetBy(const Json& state) const {
    const Json* found = Find(state);
    // The `!` negates the whole search: for the list [Bomb, Key], `!Bomb` is not met although Key
    // differs.
    return found && (value.starts_with('!') ? !Matches(*found, value.substr(1)) : Matches(*found, value));
}

std::string Expectation::Actual(const Json& state) const {
    const Json* found = Find(state);
    return found ? TextOf(*found) : "not there";
}

const Json* Expectation::Find(const Json& state) const {
    const Json* json = &state;
    for (const std::string& step : Split(key, '.')) {
        if (const std::optional<int> index = ParseInt(step); index && json->IsArray()) {
            // In `cells.40.item` the 40 needs a list of at least 41 elements. On anything but a
            // list, a number is looked up as a name.
            json = *index >= 0 && *index < std::ssize(json->AsArray()) ? &json->AsArray()[*index] : nullptr;
        } else {
            json = json->Find(step);
        }
        if (!json) {
            return nullptr;
        }
    }
    return json;
}

} // namespace palq
