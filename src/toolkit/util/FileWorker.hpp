#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.hpp"

namespace palq::toolkit {

/// Texts and records in files. Records are JSON of their own type. "AppPersist" is the run's data folder; the
/// operations on it throw in a run that has none.
class FileWorker {
public:
    using Path = std::filesystem::path;
    using Lines = std::vector<std::string>;

    static void SaveToTextFile(const Path& path, const Lines& lines);
    static void SaveToTextFileAppPersist(const Path& fName, const Lines& lines) {
        SaveToTextFile(AppPersist(fName), lines);
    }
    /// Does nothing when the file is missing.
    static void AddToTextFile(const Path& path, const Lines& lines);
    static std::optional<Lines> ReadTextFile(const Path& path);
    static std::optional<std::string> ReadTextFileToSingleString(const Path& path);
    static void DeleteFilefromAppPersist(const Path& fName);

    template <class Record>
    static void SaveObjectJsonToAppPersist(const Path& fName, const Record& sObject) {
        SaveToTextFileAppPersist(fName, {ToJson(sObject, JsonLayout::Indented)});
    }
    /// Nothing when the file is missing. Throws when it is no such record.
    template <class Record>
    static std::optional<Record> LoadObjectJsonFromAppPersist(const Path& fName) {
        const std::optional<std::string> text = ReadTextFileToSingleString(AppPersist(fName));
        return text ? std::optional(FromJson<Record>(*text)) : std::nullopt;
    }

    /// These four log a failure and do not throw it.
    template <class Record>
    static void SaveData(const Path& path, const Record& sObject) {
        SaveText(path, ToJson(sObject));
    }
    template <class Record>
    static void SaveDataToAppPersist(const Path& fName, const Record& sObject) {
        SaveData(AppPersist(fName), sObject);
    }
    template <class Record>
    static std::optional<Record> LoadDataFromFile(const Path& path, bool deleteCorrupted) {
        std::optional<Record> record;
        LoadText(path, deleteCorrupted, [&](const std::string& text) { record = FromJson<Record>(text); });
        return record;
    }
    template <class Record>
    static std::optional<Record> LoadDataFromAppPersistFile(const Path& fName, bool deleteCorrupted) {
        return LoadDataFromFile<Record>(AppPersist(fName), deleteCorrupted);
    }

    /// SHA-256, in upper-case hexadecimal.
    static std::string GetChecksum(const Path& file);
    static std::string GetChecksumBuffered(std::istream& stream);

private:
    static Path AppPersist(const Path& fName);
    static void SaveText(const Path& path, const std::string& text);
    static void LoadText(const Path& path, bool deleteCorrupted, const std::function<void(const std::string&)>& read);
};

} // namespace palq::toolkit
