/*
 * Lays JSON out as text in two ways. ReadableText puts one member on a line and hands array
 * members to ReadableList, which groups their elements into lines; deeper values stay on one line
 * as Dump gives them. IndentedText goes through Indented, which calls itself and breaks the line
 * at each value that has children. HasChildren steers both layouts.
 */
#include "game/core/level/LevelText.hpp"

#include <algorithm>
#include <span>

#include "engine/core/Strings.hpp"
#include "game/core/level/LevelData.hpp"

namespace palq {
namespace {

// An empty array or object counts as a plain value, so it never opens lines of its own.
bool HasChildren(const Json& json) {
    return (json.IsArray() && !json.AsArray().empty()) || (json.IsObject() && !json.AsObject().empty());
}

std::string Line(std::span<const Json> elements) {
    std::vector<std::string> texts;
    for (const Json& element : elements) {
        texts.push_back(element.Dump());
    }
    return Join(texts, ", ");
}

std::string ReadableList(std::span<const Json> list) {
    const bool nested = std::ranges::any_of(list, HasChildren);
    if (!nested && list.size() <= kBoardSize) {
        return "[" + Line(list) + "]";
    }
    // A nested list goes one element to a line unless its size is a multiple of kCellCount; a flat
    // list of kBoardSize + 1 values makes two lines, the second with one value.
    const std::size_t perLine = nested && list.size() % kCellCount != 0 ? 1 : kBoardSize;
    std::vector<std::string> lines;
    for (std::size_t first = 0; first < list.size(); first += perLine) {
        // The last line may be short, and subspan must not be asked for more than is left.
        lines.push_back(Line(list.subspan(first, std::min(perLine, list.size() - first))));
    }
    return "[\n\t\t" + Join(lines, ",\n\t\t") + "\n\t]";
}

/// `lineBreak` ends with the tabs of the value's own depth.
std::string Indented(const Json& json, const std::string& lineBreak) {
    if (!HasChildren(json)) {
        return json.Dump();
    }
    const std::string inner = lineBreak + '\t';
    std::vector<std::string> lines;
    if (json.IsArray()) {
        for (const Json& element : json.AsArray()) {
            lines.push_back(inner + Indented(element, inner));
        }
        return "[" + Join(lines, ",") + lineBreak + "]";
    }
    for (const auto& [name, member] : json.AsObject()) {
        // A member with children starts on a new line, one tab deeper than its name: in {"a":[1]}
        // the name has one tab, the brackets two and the 1 three.
        const std::string deeper = inner + '\t';
        lines.push_back(inner + Json(name).Dump() + ":" + (HasChildren(member) ? deeper : " ") +
                        Indented(member, deeper));
    }
    return "{" + Join(lines, ",") + lineBreak + "}";
}

} // namespace

std::string ReadableText(const Json& record) {
    std::vector<std::string> lines;
    for (const auto& [name, member] : record.AsObject()) {
        lines.push_back(Json(name).Dump() + ": " + (member.IsArray() ? ReadableList(member.AsArray()) : member.Dump()));
    }
    return "{\n\t" + Join(lines, ",\n\t") + "\n}\n";
}

std::string IndentedText(const Json& record) {
    return Indented(record, "\r\n");
}

} // namespace palq
