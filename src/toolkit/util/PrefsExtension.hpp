/*
 * Stores 64-bit numbers, flags and records through Preferences, using its strings and ints. Long
 * numbers become decimal text and records become JSON, both written by SetText, while flags are
 * kept as 1 or 0. Each getter takes a default and turns the stored form back.
 */
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Json.hpp"
#include "engine/core/Strings.hpp"
#include "engine/storage/Preferences.hpp"

namespace palq::toolkit {

/// More kinds of value in the engine's plain preferences. Nothing is written under an empty key.
struct PrefsExtension {
    static void SetLong(std::string_view prefsName, std::int64_t prefsValue) {
        SetText(prefsName, fmt::to_string(prefsValue));
    }
    static std::int64_t GetLong(std::string_view prefsName, std::int64_t prefsDefaultValue) {
        // A stored text that ParseLong rejects gives the default.
        return StringToLongInt(Preferences::GetString(prefsName)).value_or(prefsDefaultValue);
    }
    static std::optional<std::int64_t> StringToLongInt(std::string_view s) { return ParseLong(s); }

    static void SetBool(std::string_view prefsName, bool prefsValue) {
        if (!prefsName.empty()) {
            Preferences::SetInt(prefsName, prefsValue ? 1 : 0);
        }
    }
    static bool GetBool(std::string_view prefsName, bool prefsDefaultValue) {
        // The default goes through the same 1 or 0, and a stored int above 0 counts as true: 2 is
        // true, -1 is false.
        return Preferences::GetInt(prefsName, prefsDefaultValue ? 1 : 0) > 0;
    }

    template <class Record>
    static void SetObject(std::string_view prefsName, const Record& prefsValue) {
        SetText(prefsName, ToJson(prefsValue));
    }
    /// The default also stands in for a text that cannot be read.
    template <class Record>
    static Record GetObject(std::string_view prefsName, Record prefsDefaultValue) {
        try {
            // A text that parses to no record gives the default through value_or, one that raises
            // a JsonError through the catch. Other exceptions reach the caller.
            return FromJson<std::optional<Record>>(Preferences::GetString(prefsName)).value_or(prefsDefaultValue);
        } catch (const JsonError&) {
            return prefsDefaultValue;
        }
    }

private:
    static void SetText(std::string_view prefsName, std::string_view text) {
        if (!prefsName.empty()) {
            Preferences::SetString(prefsName, text);
        }
    }
};

} // namespace palq::toolkit
