#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Enum.hpp"
#include "engine/core/Math.hpp"

/// Lists, in the public part of a record, the members that its JSON form holds under their own names:
/// `PALQ_JSON_FIELDS(Name, LevelCount)`.
#define PALQ_JSON_FIELDS(...)                  \
    template <class Visitor>                   \
    void VisitJsonFields(Visitor&& visitor_) { \
        visitor_(#__VA_ARGS__, __VA_ARGS__);   \
    }

/// The same for a record that adds members to those of its base.
#define PALQ_JSON_FIELDS_AFTER(Base, ...)      \
    template <class Visitor>                   \
    void VisitJsonFields(Visitor&& visitor_) { \
        Base::VisitJsonFields(visitor_);       \
        visitor_(#__VA_ARGS__, __VA_ARGS__);   \
    }

namespace palq {

/// A text that is no JSON, or a value that is not of the kind asked for.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(const std::string& reason, std::string where = {});
    /// The same error as seen from one level further out, where its value is the member or "[index]" `step`.
    JsonError Under(std::string_view step) const;

private:
    std::string cause;
    std::string path;
};

enum class JsonLayout { Compact, Indented };

/// Any JSON value, for data that has no record. An object keeps its members in the order in which they were added.
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool flag);
    template <std::integral Integer>
    Json(Integer number) : Json(static_cast<std::int64_t>(number)) {}
    Json(std::int64_t number);
    Json(float number);
    Json(double number);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(Array elements);
    Json(Object members);
    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// Skips a byte-order mark. Throws JsonError.
    static Json Parse(std::string_view text);
    /// The indented layout has one value to a line, under tabs.
    std::string Dump(JsonLayout layout = JsonLayout::Compact) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(value); }
    bool IsString() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Object>(value); }

    // Each throws JsonError when the value is of another kind or out of range.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The member of that name, or null when there is none or this is no object.
    const Json* Find(std::string_view name) const;
    /// The member of that name, which is added when it is missing. A null value becomes an object first.
    Json& operator[](std::string_view name);
    /// A null value becomes an array first.
    void Append(Json element);

    bool operator==(const Json& other) const;

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> value;
};

/// How a T is written and read. Specialise it for a type that PALQ_JSON_FIELDS does not suit.
template <class T>
struct JsonCodec;

template <class T>
Json ToJsonValue(const T& value) {
    return JsonCodec<T>::Write(value);
}

/// Members that `json` leaves out or holds as null stay as they are, unknown ones are ignored, and a list replaces the
/// one that was there. An enumeration is read from its name or its number. Throws JsonError, naming the member.
template <class T>
void ReadJsonValue(const Json& json, T& value) {
    JsonCodec<T>::Read(json, value);
}

template <class T>
std::string ToJson(const T& value, JsonLayout layout = JsonLayout::Compact) {
    return ToJsonValue(value).Dump(layout);
}

/// A new T with what the text says of it. Throws JsonError.
template <class T>
T FromJson(std::string_view text) {
    T value{};
    ReadJsonValue(Json::Parse(text), value);
    return value;
}

} // namespace palq

#include "engine/core/JsonCodecs.hpp"
