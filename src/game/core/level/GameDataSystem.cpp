/*
 * Loads, saves and deletes the game's data sets: levels, worlds and weights. Each method builds a
 * stem from the location and the data set's name, and then turns it into a file path or a resource
 * name, depending on whether the location is raw. Loading follows that choice, while existence
 * checks, saving and deleting always work on files. Set names are checked where the world path is
 * built, so every path that contains one has passed the check.
 */
#include "game/core/level/GameDataSystem.hpp"

#include "engine/storage/Paths.hpp"
#include "game/core/level/LevelCheck.hpp"

namespace palq {
namespace {

using Location = ApplicationDataLocation;

constexpr const char* kEnding = ".txt";
constexpr const char* kWorld = "/WorldData";
constexpr const char* kMysteryWeights = "/Settings/MysteryData";
constexpr const char* kTreeWeights = "/Settings/S_TreeData";

// A stem is a path without its ending, which is how a packaged resource is named.

std::string LevelStem(const Location& location, std::string_view dataSet, int level) {
    // Level 12 of data set "A" gives the location's path followed by /Worlds/A/Levels/12.
    return fmt::format("{}/Levels/{}", GameDataSystem::GetWorldPath(location, dataSet), level);
}

bool IsRaw(const Location& location) {
    return location.Type == FileSystemType::Raw;
}

// A raw stem is already a file path. Any other is relative to the assets folder, so that folder is
// put before it to reach the file behind the resource.
std::string FileOf(const Location& location, const std::string& stem) {
    return (IsRaw(location) ? stem : Paths::Assets().string() + "/" + stem) + kEnding;
}

template <class T>
std::optional<T> Load(const Location& location, const std::string& stem) {
    // The ending is added only for a file; a resource is asked for by its bare stem.
    return IsRaw(location) ? GameDataSystem::LoadFromFile<T>(stem + kEnding)
                           : GameDataSystem::LoadFromResource<T>(stem);
}

} // namespace

// Gives null both when there is no data and when the level has a fault, and only the second case
// is logged here. Callers that must see a faulty level use LoadLevelUnchecked.
std::shared_ptr<LevelData> GameDataSystem::LoadLevel(const Location& location, std::string_view dataSet, int level) {
    std::optional<LevelData> data = LoadLevelUnchecked(location, dataSet, level);
    if (!data) {
        return nullptr;
    }
    if (const std::optional<LevelFault> fault = FindLevelFault(*data)) {
        Log::Error("Level {} of data set {} cannot be played: {}", level, dataSet, fault->ToString());
        return nullptr;
    }
    return std::make_shared<LevelData>(std::move(*data));
}

std::optional<LevelData> GameDataSystem::LoadLevelUnchecked(const Location& location, std::string_view dataSet,
                                                            int level) {
    return Load<LevelData>(location, LevelStem(location, dataSet, level));
}

// Looks only for the file and does not parse it, so LoadLevel may still return null for a level
// that exists.
bool GameDataSystem::ExistLevel(const Location& location, std::string_view dataSet, int level) {
    return FileSystemOperators::ExistFile(FileOf(location, LevelStem(location, dataSet, level)));
}

std::string GameDataSystem::GetLevelPath(const Location& location, std::string_view dataSet, int level) {
    return LevelStem(location, dataSet, level) + (IsRaw(location) ? kEnding : "");
}

void GameDataSystem::RequireDataSetName(std::string_view name) {
    // The length is given because the list ends in a NUL character, which a string_view made from
    // the bare literal would leave out.
    constexpr std::string_view kSeparators("/\\\0", 3);
    // "A" passes, while "a/b", ".." and also "a..b" are refused, so a name cannot lead out of the
    // Worlds folder.
    if (name.empty() || name.find_first_of(kSeparators) != name.npos || name.find("..") != name.npos) {
        throw std::invalid_argument("a set's name must not be empty, nor hold a separator or \"..\"");
    }
}

std::string GameDataSystem::GetWorldPath(const Location& location, std::string_view dataSet) {
    RequireDataSetName(dataSet);
    return location.GetPath("").append("/Worlds/").append(dataSet);
}

std::optional<WorldData> GameDataSystem::LoadWorld(const Location& location, std::string_view dataSet) {
    return Load<WorldData>(location, GetWorldPath(location, dataSet) + kWorld);
}

std::optional<MysteryData> GameDataSystem::LoadMysteryData(const Location& location, std::string_view dataSet) {
    return Load<MysteryData>(location, GetWorldPath(location, dataSet) + kMysteryWeights);
}

std::optional<S_TreeData> GameDataSystem::LoadSTreeData(const Location& location, std::string_view dataSet) {
    // The path is built inside the try, so a refused set name also ends as an empty result here,
    // whereas the other loaders let that exception through.
    try {
        return Load<S_TreeData>(location, GetWorldPath(location, dataSet) + kTreeWeights);
    } catch (const std::exception&) {
        Log::Error("S_TreeData.txt 파일이 존재하지 않습니다.");
        return std::nullopt;
    }
}

// Lies beside the Worlds folder and belongs to no single set, so no set name is needed or checked.
std::optional<DataSetData> GameDataSystem::LoadDataSet(const Location& location) {
    return Load<DataSetData>(location, location.GetPath("") + "/DataSetData");
}

void GameDataSystem::SaveLevel(const Location& location, bool obfuscate, std::string_view dataSet, int level,
                               const LevelData& data) {
    SaveToFile(obfuscate, FileOf(location, LevelStem(location, dataSet, level)), data);
}

void GameDataSystem::SaveWorld(const Location& location, const WorldData& data, std::string_view dataSet) {
    SaveToFile(false, FileOf(location, GetWorldPath(location, dataSet) + kWorld), data);
}

void GameDataSystem::SaveMysteryData(const Location& location, const MysteryData& data, std::string_view dataSet) {
    SaveToFile(false, FileOf(location, GetWorldPath(location, dataSet) + kMysteryWeights), data);
}

void GameDataSystem::SaveSTreeData(const Location& location, const S_TreeData& data, std::string_view dataSet) {
    SaveToFile(false, FileOf(location, GetWorldPath(location, dataSet) + kTreeWeights), data);
}

// Deleting a level that has no file is no error, but a refused set name throws.
void GameDataSystem::DeleteLevel(const Location& location, std::string_view dataSet, int level) {
    FileSystemOperators::DeleteFile(FileOf(location, LevelStem(location, dataSet, level)));
}

} // namespace palq
