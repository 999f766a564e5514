#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/core/kernel/FileSystems.hpp"
#include "game/core/kernel/Permission.hpp"

namespace palq {

struct FileSystemMount {
    std::string Name;
    /// The virtual path.
    std::string Path;
    /// Null when no file system of the mount's type is registered.
    FileSystems::Entry FileSystem;
    /// The real path or prefix.
    std::string FileSystemPath;
    palq::Permission Permission;
};

/// The mount table of the dormant virtual file system.
class Kernel {
public:
    Kernel();
    static Kernel& Instance();

    palq::FileSystems FileSystems;

    const std::vector<FileSystemMount>& Mounts() const { return mounts; }
    /// Mounts again, at `newPath`, the first mount that `oldPath` lies under.
    void Bind(std::string_view oldPath, const std::string& newPath);
    static int System(std::string_view /*command*/) { return -1; }

private:
    std::vector<FileSystemMount> mounts;
    Permission rootPermission;
};

} // namespace palq
