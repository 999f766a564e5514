#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Json.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/TypeName.hpp"
#include "engine/storage/Files.hpp"
#include "game/core/level/FileSystemOperators.hpp"
#include "game/core/level/LevelData.hpp"
#include "game/core/level/LevelText.hpp"
#include "game/core/level/WorldData.hpp"
#include "game/core/save/PlayerPrefsModel.hpp"
#include "game/core/settings/ApplicationDataLocation.hpp"

namespace palq {

/// Loads and saves the files of the data sets, and records kept in the preferences.
///
/// At a Raw location a missing file throws, and one that does not parse is logged and gives nothing. Among the packaged
/// resources a missing one gives nothing, and one that does not parse throws.
class GameDataSystem {
public:
    using Location = ApplicationDataLocation;

    /// A level that would break or hang a match is refused: the fault is logged, and the result is empty.
    static std::shared_ptr<LevelData> LoadLevel(const Location& location, std::string_view dataSet, int level);
    /// The level as it is, faults and all, for the editor to mend.
    static std::optional<LevelData> LoadLevelUnchecked(const Location& location, std::string_view dataSet, int level);
    static bool ExistLevel(const Location& location, std::string_view dataSet, int level);
    static std::string GetLevelPath(const Location& location, std::string_view dataSet, int level);
    /// Throws for a name that could lead out of the folder of the worlds, as everything here does that is given one.
    static void RequireDataSetName(std::string_view name);
    static std::string GetWorldPath(const Location& location, std::string_view dataSet);

    static std::optional<WorldData> LoadWorld(const Location& location, std::string_view dataSet);
    static std::optional<MysteryData> LoadMysteryData(const Location& location, std::string_view dataSet);
    /// Never throws: any failure is logged and gives nothing.
    static std::optional<S_TreeData> LoadSTreeData(const Location& location, std::string_view dataSet);
    static std::optional<DataSetData> LoadDataSet(const Location& location);

    // Where the location is not Raw, these change the files that are packaged as its resources.
    static void SaveLevel(const Location& location, bool obfuscate, std::string_view dataSet, int level,
                          const LevelData& data);
    static void SaveWorld(const Location& location, const WorldData& data, std::string_view dataSet);
    static void SaveMysteryData(const Location& location, const MysteryData& data, std::string_view dataSet);
    static void SaveSTreeData(const Location& location, const S_TreeData& data, std::string_view dataSet);
    static void DeleteLevel(const Location& location, std::string_view dataSet, int level);

    template <class T>
    static std::optional<T> LoadFromFile(std::string_view path) {
        try {
            return Parse<T>(FileSystemOperators::ReadFile(path));
        } catch (const JsonError& error) {
            Log::Error("error Load Data: {}, Message:{}", path, error.what());
            return std::nullopt;
        }
    }

    template <class T>
    static std::optional<T> LoadFromResource(std::string_view path) {
        const std::optional<std::string> text = Resources::LoadText(path);
        return text ? std::optional(Parse<T>(*text)) : std::nullopt;
    }

    template <class T>
    static void SaveToFile(bool obfuscate, std::string_view path, const T& record) {
        const Json json = ToJsonValue(record);
        const bool compact = obfuscate && std::same_as<T, LevelData>;
        FileSystemOperators::CreateFileByString(path, compact ? Obfuscate(IndentedText(json)) : ReadableText(json));
    }

    template <class T>
    static std::optional<T> LoadFromPreferences(const std::string& key) {
        constexpr std::string_view kAbsent = "-1";
        const std::string text = PlayerPrefsModel::GetString(key, kAbsent);
        try {
            return text == kAbsent ? std::nullopt : std::optional(Parse<T>(text));
        } catch (const JsonError& error) {
            Log::Error("error Load Data!!!!!!!!!!!!!!{}{}", key, error.what());
            return std::nullopt;
        }
    }

    template <class T>
    static void SaveToPreferences(const std::string& key, const T& record) {
        if constexpr (std::same_as<T, LevelData>) {
            PlayerPrefsModel::SetBool(key + "IsSave", true);
        }
        PlayerPrefsModel::SetString(key, ToJson(record));
    }

    /// Shortens a level's text: the names of enumerations and members, the indentation and the commonest layers.
    static std::string Obfuscate(std::string text);
    /// Gives back exactly the text that was compacted. One that never was passes unchanged.
    static std::string UnObfuscate(std::string text);

    // The steps of the two.
    static std::string EnumToInt(std::string text);
    static std::string IntToEnum(std::string text);
    static std::string StringToKey(std::string text);
    static std::string KeyToString(std::string text);

    /// The step for one enumeration. `isExpansion` is for names inside a layer's `addData`, whose quotes are escaped.
    template <class T>
    static std::string EnumToInt(std::string text, std::string_view mark, bool isExpansion) {
        return CompactNames(std::move(text), TableOf<T>(), mark, isExpansion);
    }
    template <class T>
    static std::string IntToEnum(std::string text, std::string_view mark, bool isExpansion) {
        return ExpandNames(std::move(text), TableOf<T>(), mark, isExpansion);
    }

private:
    template <class T>
    static T Parse(const std::string& text) {
        return FromJson<T>(std::same_as<T, LevelData> ? UnObfuscate(text) : text);
    }

    template <class T>
    static const EnumTable& TableOf() {
        if constexpr (NamedEnum<T>) {
            return EnumTable::Of<T>();
        } else {
            throw std::invalid_argument(fmt::format("Argumnent {0} is not an Enum", TypeName(typeid(T))));
        }
    }

    static std::string CompactNames(std::string text, const EnumTable& kind, std::string_view mark, bool escaped);
    static std::string ExpandNames(std::string text, const EnumTable& kind, std::string_view mark, bool escaped);
};

} // namespace palq
