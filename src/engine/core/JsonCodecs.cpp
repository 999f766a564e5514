/*
 * Holds the parts of the JSON codecs that need no template: taking names off a field list,
 * checking sizes, and reading enumerations and map keys. It also gives Vec2, Vec3 and Color their
 * object forms. These are read through JsonFieldReader, so a component that the object lacks keeps
 * its value: {"x": 5} changes x alone.
 */
#include "engine/core/Json.hpp"
#include "engine/core/Strings.hpp"

namespace palq {

std::string_view detail::NextFieldName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    // From "x, y" this takes "x" and leaves "y". After the last name the search gives npos, and
    // the limit leaves an empty list.
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

int detail::ReadEnumNumber(const Json& json, const EnumTable& table) {
    if (json.IsNumber()) {
        // The number is not checked against the table.
        return json.AsInt();
    }
    const std::optional<int> value = table.Parse(json.AsString());
    if (!value) {
        throw JsonError(fmt::format("unknown name {}", json.Dump()));
    }
    return *value;
}

void detail::RequireSize(const Json& json, std::size_t size) {
    if (json.AsArray().size() != size) {
        throw JsonError(fmt::format("expected {} entries, not {}", size, json.AsArray().size()));
    }
}

Json detail::KeyAsValue(const std::string& key) {
    // Names in a JSON object are texts, so "12" must become a number before the codec of int
    // accepts it. A member's name stays a text.
    const std::optional<std::int64_t> number = ParseLong(key);
    return number ? Json(*number) : Json(key);
}

Json JsonCodec<Vec2>::Write(const Vec2& value) {
    return Json::Object{{"x", value.x}, {"y", value.y}};
}

void JsonCodec<Vec2>::Read(const Json& json, Vec2& value) {
    JsonFieldReader{json}("x, y", value.x, value.y);
}

Json JsonCodec<Vec3>::Write(const Vec3& value) {
    return Json::Object{{"x", value.x}, {"y", value.y}, {"z", value.z}};
}

void JsonCodec<Vec3>::Read(const Json& json, Vec3& value) {
    JsonFieldReader{json}("x, y, z", value.x, value.y, value.z);
}

Json JsonCodec<Color>::Write(const Color& value) {
    return Json::Object{{"r", value.r}, {"g", value.g}, {"b", value.b}, {"a", value.a}};
}

void JsonCodec<Color>::Read(const Json& json, Color& value) {
    JsonFieldReader{json}("r, g, b, a", value.r, value.g, value.b, value.a);
}

} // namespace palq
