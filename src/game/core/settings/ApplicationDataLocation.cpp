#include "game/core/settings/ApplicationDataLocation.hpp"

#include <filesystem>

namespace palq {

std::string ApplicationDataLocation::GetPath(std::string_view suffix) const {
    std::string path = RelativePath + std::string(suffix);
    switch (Type) {
    case FileSystemType::Raw:
        return std::filesystem::current_path().string() + "/" + path;
    case FileSystemType::Resources:
        return path;
    case FileSystemType::AssetDatabase:
        return "Assets/" + path;
    default:
        return "";
    }
}

} // namespace palq
