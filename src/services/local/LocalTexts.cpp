/*
 * Reads the local services' texts from a table and finds them by key. The constructor parses the
 * whole table once, so a missing file or a faulty line is logged there and later shows up as a key
 * without a text. The language is asked for at every lookup, so a change of language needs no new
 * table.
 */
#include "services/local/LocalTexts.hpp"

#include <algorithm>
#include <array>
#include <map>

#include "engine/core/Log.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/Strings.hpp"
#include "engine/storage/Files.hpp"
#include "engine/text/Text.hpp"

namespace palq {
namespace {

/// The languages of the columns after the key, as the game's text table has them.
constexpr std::array<std::string_view, 15> kLanguages{"ko", "en", "ja", "zh-Hant", "zh-Hans", "de", "fr", "id",
                                                      "pt", "ru", "hi", "pl",      "ar",      "th", "es"};
// The place of "en" in kLanguages, which has to follow if the columns are reordered.
constexpr std::size_t kEnglish = 1;
constexpr const char* kTable = "Table/services_text";

class LocalTextTable {
public:
    LocalTextTable() {
        const std::optional<std::string> text = Resources::LoadText(kTable);
        if (!text) {
            Log::Error("The local services' texts are missing: there is no {}", kTable);
            return;
        }
        int number = 0;
        for (const std::string& line : Split(*text, '\n')) {
            ++number;
            // An empty line ends the table: nothing after it is read.
            if (line.empty()) {
                break;
            }
            const std::vector<std::string> fields = Split(line, '|');
            // Only lines with 16 fields get in, which keeps the column lookup in Find within
            // range.
            if (fields.size() != kLanguages.size() + 1) {
                Log::Error("Line {} of {} has {} fields, not a key and {} texts", number, kTable, fields.size(),
                           kLanguages.size());
                continue;
            }
            // With a repeated key the first line wins, since emplace leaves an existing entry
            // alone.
            texts.emplace(fields.front(), std::vector(fields.begin() + 1, fields.end()));
        }
    }

    std::string Find(std::string_view key) const {
        const auto found = texts.find(key);
        if (found == texts.end()) {
            Log::Error("The local services have no text \"{}\"", key);
            return std::string(key);
        }
        const auto language = std::ranges::find(kLanguages, TextLanguage());
        // "ja" gives column 2; a language outside the list gives the English column.
        const std::size_t column = language == kLanguages.end() ? kEnglish : language - kLanguages.begin();
        const std::string& translated = found->second.at(column);
        return translated.empty() ? found->second.at(kEnglish) : translated;
    }

private:
    // The transparent comparison lets Find search by string_view without building a string.
    std::map<std::string, std::vector<std::string>, std::less<>> texts;
};

} // namespace

std::string LocalText(std::string_view key) {
    return PerRun<LocalTextTable>().Find(key);
}

std::string LocalText(std::string_view key, std::string_view value) {
    return FormatText(LocalText(key), LeftToRight(value));
}

} // namespace palq
