#pragma once

#include <string>
#include <string_view>

#include "engine/core/Json.hpp"

namespace palq {

PALQ_ENUM(FileSystemType, Raw, Resources, AssetDatabase, Preferences, SecurityPreferences, WebRequest, Null);

/// A named root from which data files are read: a folder under the working one when Raw, else packaged resources.
struct ApplicationDataLocation {
    /// The name of the location of the tables and levels.
    static constexpr std::string_view kDefault = "Default";

    std::string Name;
    FileSystemType Type = FileSystemType::Raw;
    std::string RelativePath;
    std::string FullPath;

    /// No separator is put before the suffix. Empty for a type that has no paths.
    std::string GetPath(std::string_view suffix) const;

    PALQ_JSON_FIELDS(Name, Type, RelativePath, FullPath)
};

} // namespace palq
