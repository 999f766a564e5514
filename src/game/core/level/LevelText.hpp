#pragma once

#include <string>

#include "engine/core/Json.hpp"

namespace palq {

/// The JSON text of a level or one of its companion files, laid out to be read in a diff: a member to a line, and in
/// the lists of cells a row of the board to a line. `ReadableText(ToJsonValue(level))`.
std::string ReadableText(const Json& record);

/// The layout that the compaction is made for: a value to a line, under tabs, with CR LF between lines.
std::string IndentedText(const Json& record);

} // namespace palq
