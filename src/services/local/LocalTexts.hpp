#pragma once

#include <string>
#include <string_view>

/// What the local stand-ins say, in the language of the game's text. They have a table of their own beside the game's,
/// assets/Table/services_text.txt: a text on each line, its key and then its 15 languages in the columns of the game's
/// table, split by "|". A key that the table lacks is logged, and shown as it stands.
namespace palq {

std::string LocalText(std::string_view key);
/// With "{0}" filled by a value that reads from left to right, such as a number.
std::string LocalText(std::string_view key, std::string_view value);

} // namespace palq
