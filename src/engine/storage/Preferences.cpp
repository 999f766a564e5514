/*
 * Keeps every value as text in one section of the current storage: the number setters format and
 * call SetString, and the number getters parse what GetString returns.
 */
#include "engine/storage/Preferences.hpp"

#include "engine/core/Strings.hpp"
#include "engine/storage/Storage.hpp"

namespace palq {
namespace {

StorageSection& Values() {
    return Storage::Current().PreferenceValues;
}

} // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    return Values().Get(key).value_or(std::string(fallback));
}

int Preferences::GetInt(std::string_view key, int fallback) {
    // An absent key comes as empty text, so the fallback is reached by the parse failing, as for
    // text that is no number.
    return ParseInt(GetString(key)).value_or(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return ParseFloat(GetString(key)).value_or(fallback);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Values().Set(key, value);
}

void Preferences::SetInt(std::string_view key, int value) {
    SetString(key, fmt::to_string(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    // fmt writes the shortest digits that read back as the same float: 0.1f is stored as 0.1.
    SetString(key, fmt::to_string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return Values().Has(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Values().Remove(key);
}

void Preferences::DeleteAll() {
    Values().Clear();
}

void Preferences::Save() {
    Storage::Current().RequestSync();
}

} // namespace palq
