/*
 * Chooses by type how a value becomes JSON and back. ToJsonValue and ReadJsonValue pick a
 * JsonCodec, and the codecs of lists, maps, optionals and records call those two again for what
 * they contain, so nested types combine freely. A record's VisitJsonFields hands its names and
 * fields to a visitor: FieldWriter when writing, JsonFieldReader when reading. Errors thrown deep
 * inside gain one step of their path at each member or element they pass on the way out.
 */
#pragma once

#include "engine/core/Json.hpp"

/// The JSON forms of the standard types, the engine's values and records. Include Json.hpp to use them.
namespace palq {
namespace detail {

/// Takes the first name off a list of them as PALQ_JSON_FIELDS spells it.
std::string_view NextFieldName(std::string_view& names);
int ReadEnumNumber(const Json& json, const EnumTable& table);
/// Throws unless `json` is an array of exactly that size.
void RequireSize(const Json& json, std::size_t size);
/// A map's key when it is a number or a member of an enumeration.
Json KeyAsValue(const std::string& key);

template <class T>
void ReadUnder(std::string_view step, const Json& json, T& value) {
    // An error from "x" in element 2 of "points" arrives here as "[2].x" and leaves as
    // "points[2].x".
    try {
        ReadJsonValue(json, value);
    } catch (const JsonError& error) {
        throw error.Under(step);
    }
}

template <class T>
T ReadElement(const Json& list, std::size_t index) {
    // Starting afresh gives members that the element leaves out their defaults, not what an
    // earlier list held at this index. The index must be within the list, since [] does not check
    // it.
    T element{};
    try {
        ReadJsonValue(list.AsArray()[index], element);
    } catch (const JsonError& error) {
        throw error.Under("[" + std::to_string(index) + "]");
    }
    return element;
}

template <class List>
Json WriteElements(const List& list) {
    // Starts as an array, so that an empty list is written as [] and not as null.
    Json json = Json::Array();
    // Naming the value type turns the proxies of a std::vector<bool> into real bools.
    for (const typename List::value_type& element : list) {
        json.Append(ToJsonValue(element));
    }
    return json;
}

// `As` is the typed reader of Json, which checks kind and range. Writing relies on the constructor
// that Json has for T.
template <class T, auto As>
struct PlainCodec {
    static Json Write(const T& value) { return value; }
    static void Read(const Json& json, T& value) { value = (json.*As)(); }
};

struct FieldWriter {
    // The fold runs from left to right and each step takes one name, so names and fields must come
    // in the same order.
    template <class... Fields>
    void operator()(std::string_view names, const Fields&... fields) {
        (static_cast<void>(json[NextFieldName(names)] = ToJsonValue(fields)), ...);
    }

    // Shared by successive calls: a record's base adds its members first, then the record its own.
    Json json = Json::Object();
};

} // namespace detail

/// Reads the members of an object into the fields that are named as in PALQ_JSON_FIELDS.
struct JsonFieldReader {
    template <class... Fields>
    void operator()(std::string_view names, Fields&... fields) const {
        // Called for its exception: Find gives null for anything but an object, so a list or a
        // number would otherwise pass as an object without members.
        json.AsObject();
        (ReadField(detail::NextFieldName(names), fields), ...);
    }

    template <class Field>
    void ReadField(std::string_view name, Field& field) const {
        // A null never reaches the field's codec from here, so even a std::optional member keeps
        // what it holds.
        if (const Json* member = json.Find(name); member && !member->IsNull()) {
            detail::ReadUnder(name, *member, field);
        }
    }

    // Only a reference: the value must outlive the reader.
    const Json& json;
};

template <class Record>
Json WriteJsonFields(const Record& record) {
    // One list of members serves both directions; the writer only reads them.
    detail::FieldWriter writer;
    const_cast<Record&>(record).VisitJsonFields(writer);
    // A member of a local variable is not moved on return by itself; without the move the whole
    // tree would be copied.
    return std::move(writer.json);
}

template <class T>
concept JsonRecord = requires(T record, detail::FieldWriter writer) { record.VisitJsonFields(writer); };

template <>
struct JsonCodec<bool> : detail::PlainCodec<bool, &Json::AsBool> {};
template <>
struct JsonCodec<int> : detail::PlainCodec<int, &Json::AsInt> {};
template <>
struct JsonCodec<std::int64_t> : detail::PlainCodec<std::int64_t, &Json::AsLong> {};
template <>
struct JsonCodec<float> : detail::PlainCodec<float, &Json::AsFloat> {};
template <>
struct JsonCodec<double> : detail::PlainCodec<double, &Json::AsDouble> {};
template <>
struct JsonCodec<std::string> : detail::PlainCodec<std::string, &Json::AsString> {};

template <>
struct JsonCodec<Json> {
    static Json Write(const Json& value) { return value; }
    static void Read(const Json& json, Json& value) { value = json; }
};

/// {"x": 1, "y": 2}
template <>
struct JsonCodec<Vec2> {
    static Json Write(const Vec2& value);
    static void Read(const Json& json, Vec2& value);
};

/// {"x": 1, "y": 2, "z": 3}
template <>
struct JsonCodec<Vec3> {
    static Json Write(const Vec3& value);
    static void Read(const Json& json, Vec3& value);
};

/// {"r": 1, "g": 0.5, "b": 0, "a": 1}
template <>
struct JsonCodec<Color> {
    static Json Write(const Color& value);
    static void Read(const Json& json, Color& value);
};

template <NamedEnum E>
struct JsonCodec<E> {
    // A value that names no member is written as its number, so it survives being read back.
    static Json Write(E value) { return IsDefined(value) ? Json(ToString(value)) : Json(ToInt(value)); }
    static void Read(const Json& json, E& value) {
        value = static_cast<E>(detail::ReadEnumNumber(json, EnumTable::Of<E>()));
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? ToJsonValue(*value) : Json(); }
    static void Read(const Json& json, std::optional<T>& value) {
        // Emptied first, so that emplace builds a new T and nothing of the former value shows
        // through where the JSON is silent.
        value.reset();
        if (!json.IsNull()) {
            ReadJsonValue(json, value.emplace());
        }
    }
};

template <class T>
struct JsonCodec<std::vector<T>> {
    static Json Write(const std::vector<T>& list) { return detail::WriteElements(list); }
    static void Read(const Json& json, std::vector<T>& list) {
        // The old elements are gone even if reading then fails; the elements read before the
        // failure stay.
        list.clear();
        for (std::size_t index = 0; index < json.AsArray().size(); ++index) {
            list.push_back(detail::ReadElement<T>(json, index));
        }
    }
};

template <class T, std::size_t Size>
struct JsonCodec<std::array<T, Size>> {
    static Json Write(const std::array<T, Size>& list) { return detail::WriteElements(list); }
    static void Read(const Json& json, std::array<T, Size>& list) {
        // Comes before any assignment, so a list of the wrong size leaves the array untouched.
        detail::RequireSize(json, Size);
        for (std::size_t index = 0; index < Size; ++index) {
            list[index] = detail::ReadElement<T>(json, index);
        }
    }
};

/// An object. Its keys are texts, whole numbers or members of an enumeration.
template <class Key, class T>
struct JsonCodec<std::map<Key, T>> {
    static Json Write(const std::map<Key, T>& map) {
        Json::Object members;
        for (const auto& [key, value] : map) {
            members.emplace_back(fmt::format("{}", key), ToJsonValue(value));
        }
        return members;
    }
    static void Read(const Json& json, std::map<Key, T>& map) {
        map.clear();
        for (const auto& [name, member] : json.AsObject()) {
            Key key{};
            // A text key is taken as it stands, so "12" remains a text; for other keys it becomes
            // the number 12.
            detail::ReadUnder(name, std::same_as<Key, std::string> ? Json(name) : detail::KeyAsValue(name), key);
            // Unlike a record's member, a null is passed on here: for an int it throws. Two names
            // for one key, such as a member's name and its number, are read into the same entry in
            // turn.
            detail::ReadUnder(name, member, map[key]);
        }
    }
};

// Applies to any type with a fitting VisitJsonFields. Reading changes the record in place, field
// by field, so the fields before a failing one keep their new values.
template <JsonRecord Record>
struct JsonCodec<Record> {
    static Json Write(const Record& record) { return WriteJsonFields(record); }
    static void Read(const Json& json, Record& record) { record.VisitJsonFields(JsonFieldReader{json}); }
};

} // namespace palq
