/*
 * Finds a registered file system by its type and hands out a new context from it.
 */
#include "game/core/kernel/FileSystems.hpp"

#include <algorithm>
#include <stdexcept>

namespace palq {

FileSystems::Entry FileSystems::GetFileSystem(FileSystemType type) const {
    // Calls GetType through each entry up to the match, so no registered entry may be null.
    const auto found = std::ranges::find(registered, type, &IFileSystem::GetType);
    return found == registered.end() ? nullptr : *found;
}

std::unique_ptr<IFileSystemContext> FileSystems::Mount(FileSystemType type) const {
    const Entry fileSystem = GetFileSystem(type);
    if (!fileSystem) {
        throw std::out_of_range("No file system is registered as " + ToString(type));
    }
    return fileSystem->InitContext();
}

} // namespace palq
