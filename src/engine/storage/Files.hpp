#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.hpp"

namespace palq {

/// Whole files. What cannot be done throws std::filesystem::filesystem_error, which names the file and the reason.
class Files {
public:
    static std::string Read(const std::filesystem::path& path);
    /// The file without its byte-order mark.
    static std::string ReadText(const std::filesystem::path& path);

    /// Creates or replaces the file, and the folders above it. Whatever happens, it is either as it was or whole.
    static void Replace(const std::filesystem::path& path, std::string_view content);
    /// Adds a line, given without its end, to a text file, creating it and the folders above it. The line is written
    /// whole or not at all, and one that was torn before, as by a crash, is ended first so that the two stay apart.
    static void AppendLine(const std::filesystem::path& path, std::string_view line);
};

/// The texts that are packaged with the application, in Paths::Assets().
class Resources {
public:
    /// The text named without its ".txt", such as "Table/text"; nothing when there is none.
    static std::optional<std::string> LoadText(std::string_view name);

    /// Reads settings/NAME.json into a record. Throws, naming the file, when it is missing or does not fit.
    template <class Record>
    static void ReadSettings(std::string_view name, Record& record) {
        try {
            ReadJsonValue(Json::Parse(Files::ReadText(SettingsPath(name))), record);
        } catch (const JsonError& error) {
            throw JsonError(SettingsPath(name).string() + ": " + error.what());
        }
    }

    template <class Record>
    static Record LoadSettings(std::string_view name) {
        Record record{};
        ReadSettings(name, record);
        return record;
    }

    static std::filesystem::path SettingsPath(std::string_view name);
};

} // namespace palq
