/*
 * Fills the mount table when the kernel is built, and lets Bind add to it later. The constructor's
 * order matters: a mount looks up its file system and copies the root permission at once, so both
 * must be ready before the first mount.
 */
#include "game/core/kernel/Kernel.hpp"

#include <algorithm>

#include "engine/core/Statics.hpp"
#include "engine/storage/Paths.hpp"

namespace palq {

Kernel::Kernel() {
    constexpr int kNullFileSystems = 5;
    FileSystems.Register(std::make_shared<RawFileSystem>("Raw"));
    for (int count = 0; count < kNullFileSystems; ++count) {
        FileSystems.Register(std::make_shared<NullFileSystem>("Null"));
    }

    // Read 1 and Execute 4 give 5, and with Write 2 the owner gets 7: the rights known as 755.
    constexpr int kReadAndExecute = Permission::Read | Permission::Execute;
    rootPermission.SetUserID("Root");
    rootPermission.SetGroupID("Root");
    rootPermission.SetPermission(kReadAndExecute | Permission::Write, kReadAndExecute, kReadAndExecute);

    // Only Raw and Null are registered above, so mounts of the other types hold a null file
    // system.
    const auto mount = [this](std::string name, std::string path, FileSystemType type, std::string realPath) {
        mounts.push_back(
            {std::move(name), std::move(path), FileSystems.GetFileSystem(type), std::move(realPath), rootPermission});
    };
    using enum FileSystemType;
    mount("RootFileSystem", "/", Raw, "");
    mount("Data", "/app/data", Raw, Paths::Share());
    mount("PersistentData", "/app/data/persistent", Raw, Paths::Data());
    mount("Assets", "/app/data/assets", Raw, Paths::Assets());
    mount("HttpAssets", "/app/data/http/assets", WebRequest, Paths::Assets());
    mount("Preferences", "/app/data/playerprefs", Preferences, "");
    mount("SecurityPreferences", "/app/data/playerprefs/security", SecurityPreferences, "");
    mount("Resources", "/app/data/resources", Resources, "");
    mount("AssetDatabase", "/app/data/resources", AssetDatabase, "Assets");
}

Kernel& Kernel::Instance() {
    return PerRun<Kernel>();
}

void Kernel::Bind(std::string_view oldPath, const std::string& newPath) {
    const auto found =
        std::ranges::find_if(mounts, [&](const FileSystemMount& mount) { return oldPath.starts_with(mount.Path); });
    if (found != mounts.end()) {
        // The new mount is built in full before the vector grows, so `found` is no longer needed
        // if the growth invalidates it. Without a match nothing is added.
        mounts.push_back({newPath, newPath, found->FileSystem, found->FileSystemPath, rootPermission});
    }
}

} // namespace palq
