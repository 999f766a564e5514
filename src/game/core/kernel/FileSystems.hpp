#pragma once

#include <memory>
#include <vector>

#include "game/core/kernel/FileSystem.hpp"

namespace palq {

/// The file systems that the kernel knows, in the order in which they were registered.
class FileSystems {
public:
    using Entry = std::shared_ptr<IFileSystem>;

    void Register(Entry fileSystem) { registered.push_back(std::move(fileSystem)); }
    void Unregister(const Entry& fileSystem) { std::erase(registered, fileSystem); }
    const std::vector<Entry>& GetFileSystems() const { return registered; }
    /// The first of that type; null when there is none.
    Entry GetFileSystem(FileSystemType type) const;

    static std::unique_ptr<INode> AllocNode() { return std::make_unique<NullNode>(); }
    static void DestoryNode(INode& /*node*/) {}
    /// Throws when no file system has that type.
    std::unique_ptr<IFileSystemContext> Mount(FileSystemType type) const;
    static void PutContext(IFileSystemContext& context) { context.Free(); }

private:
    std::vector<Entry> registered;
};

} // namespace palq
