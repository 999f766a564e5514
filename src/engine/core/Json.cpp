/*
 * Keeps a JSON value in a variant and leaves the text format to nlohmann::json. Parse builds the
 * library's document and copies it into Json values; Dump copies the other way, and both copies
 * recurse through nested lists and objects. The typed readers check the kind through Expect, which
 * throws a JsonError saying what was wanted and what was found. A JsonError keeps its reason and
 * its path apart, so that callers further out can extend the path as the error travels up.
 */
#include "engine/core/Json.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Strings.hpp"

namespace palq {
namespace {

using Document = nlohmann::ordered_json;

/// Far deeper than any record, and shallow enough for the recursion over a value to fit the stack.
constexpr int kMaxDepth = 100;

Json FromDocument(const Document& document) {
    if (document.is_array()) {
        Json::Array elements;
        elements.reserve(document.size());
        for (const Document& element : document) {
            elements.push_back(FromDocument(element));
        }
        return elements;
    }
    if (document.is_object()) {
        Json::Object members;
        for (const auto& [name, member] : document.get_ref<const Document::object_t&>()) {
            members.emplace_back(name, FromDocument(member));
        }
        return members;
    }
    if (document.is_number()) {
        constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
        // The library reads whole numbers without a minus as unsigned. 9223372036854775808 is one
        // too many for a signed 64-bit number and becomes a double.
        const bool tooLarge = document.is_number_unsigned() && document.get<std::uint64_t>() > kLargest;
        return document.is_number_float() || tooLarge ? Json(document.get<double>())
                                                      : Json(document.get<std::int64_t>());
    }
    if (document.is_string()) {
        return document.get<std::string>();
    }
    return document.is_boolean() ? Json(document.get<bool>()) : Json();
}

Document ToDocument(const Json& json) {
    if (json.IsArray()) {
        Document elements = Document::array();
        for (const Json& element : json.AsArray()) {
            elements.push_back(ToDocument(element));
        }
        return elements;
    }
    if (json.IsObject()) {
        Document members = Document::object();
        for (const auto& [name, member] : json.AsObject()) {
            // A name that occurs twice keeps its first place and gets the last value.
            members[name] = ToDocument(member);
        }
        return members;
    }
    if (json.IsNumber()) {
        return json.IsInteger() ? Document(json.AsLong()) : Document(json.AsDouble());
    }
    if (json.IsString()) {
        return json.AsString();
    }
    return json.IsBool() ? Document(json.AsBool()) : Document();
}

void Expect(bool holds, std::string_view kind, const Json& found) {
    if (!holds) {
        // Lists and objects are only named, as their text could be of any length.
        const std::string shown = found.IsArray() ? "a list" : found.IsObject() ? "an object" : found.Dump();
        throw JsonError(fmt::format("expected {}, not {}", kind, shown));
    }
}

} // namespace

// The base is built before `path` takes over `where`, so the message still sees the whole text.
JsonError::JsonError(const std::string& reason, std::string where)
    : std::runtime_error(where.empty() ? reason : where + ": " + reason), cause(reason), path(std::move(where)) {}

// Puts a step in front of the path: "x" under "[2]" is "[2].x", and that under "points" is
// "points[2].x", with no dot before a bracket.
JsonError JsonError::Under(std::string_view step) const {
    return JsonError(cause, fmt::format("{}{}{}", step, path.empty() || path.starts_with('[') ? "" : ".", path));
}

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool flag) : value(flag) {}
Json::Json(std::int64_t number) : value(number) {}
// By way of its shortest text, so that 0.2f is written as 0.2 and not as 0.20000000298023224.
Json::Json(float number) : value(ParseDouble(fmt::to_string(number)).value_or(number)) {}
Json::Json(double number) : value(number) {}
// Without this overload a literal would turn into a bool, which the language prefers to a
// conversion by way of a string class.
Json::Json(const char* text) : value(std::string(text)) {}
Json::Json(std::string_view text) : value(std::string(text)) {}
Json::Json(std::string text) : value(std::move(text)) {}
Json::Json(Array elements) : value(std::move(elements)) {}
Json::Json(Object members) : value(std::move(members)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    // Stops the parser on its way down, before FromDocument recurses over the result. The
    // JsonError is none of the library's exceptions, so it passes the catch below unchanged.
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > kMaxDepth) {
            throw JsonError("nested too deeply");
        }
        return true;
    };
    try {
        return FromDocument(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        // The library's messages open with its own error code, in brackets.
        const std::string_view message = error.what();
        // Without a bracket, npos + 1 wraps to 0 and the whole message stays.
        throw JsonError(Trim(message.substr(message.find(']') + 1)));
    }
}

std::string Json::Dump(JsonLayout layout) const {
    const int indent = layout == JsonLayout::Indented ? 1 : -1;
    // Text beyond ASCII is written as it is, invalid UTF-8 is replaced instead of throwing, and an
    // infinite or NaN double comes out as null.
    return ToDocument(*this).dump(indent, '\t', false, Document::error_handler_t::replace);
}

bool Json::AsBool() const {
    Expect(IsBool(), "true or false", *this);
    return std::get<bool>(value);
}

int Json::AsInt() const {
    const std::int64_t number = AsLong();
    // AsLong has already let 3.0 through as 3; 2147483648 is the first positive number refused
    // here.
    Expect(std::in_range<int>(number), "a 32-bit number", *this);
    return static_cast<int>(number);
}

std::int64_t Json::AsLong() const {
    if (IsInteger()) {
        return std::get<std::int64_t>(value);
    }
    // Up to 2^53 a double holds every whole number exactly. So 2.0 is read as 2, while 2.5, NaN
    // and infinity are refused.
    constexpr double kLargestExact = 0x1p53;
    const double* number = std::get_if<double>(&value);
    Expect(number && *number == std::trunc(*number) && std::abs(*number) <= kLargestExact, "a whole number", *this);
    return static_cast<std::int64_t>(*number);
}

float Json::AsFloat() const {
    const double number = AsDouble();
    // NaN fails this comparison too, and so is refused along with infinity and 1e39.
    Expect(std::abs(number) <= std::numeric_limits<float>::max(), "a smaller number", *this);
    return static_cast<float>(number);
}

double Json::AsDouble() const {
    Expect(IsNumber(), "a number", *this);
    return IsInteger() ? static_cast<double>(AsLong()) : std::get<double>(value);
}

const std::string& Json::AsString() const {
    Expect(IsString(), "a text", *this);
    return std::get<std::string>(value);
}

const Json::Array& Json::AsArray() const {
    Expect(IsArray(), "a list", *this);
    return std::get<Array>(value);
}

const Json::Object& Json::AsObject() const {
    Expect(IsObject(), "an object", *this);
    return std::get<Object>(value);
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) {
        return nullptr;
    }
    const auto found = std::ranges::find(AsObject(), name, &Object::value_type::first);
    return found != AsObject().end() ? &found->second : nullptr;
}

Json& Json::operator[](std::string_view name) {
    if (IsNull()) {
        value = Object();
    }
    Expect(IsObject(), "an object", *this);
    auto& members = std::get<Object>(value);
    const auto found = std::ranges::find(members, name, &Object::value_type::first);
    // A new member goes to the end as null. Adding it may move the others, which ends the
    // references and pointers got earlier from here or from Find.
    return found != members.end() ? found->second : members.emplace_back(name, Json()).second;
}

void Json::Append(Json element) {
    if (IsNull()) {
        value = Array();
    }
    Expect(IsArray(), "a list", *this);
    std::get<Array>(value).push_back(std::move(element));
}

// Compares the kind and then the content: 1 and 1.0 differ, and so do objects with the same
// members in another order.
bool Json::operator==(const Json& other) const = default;

} // namespace palq
