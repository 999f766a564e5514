#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/core/settings/ApplicationSettings.hpp"

/// The vocabulary of the kernel's virtual file system. It is dormant: the game reads its data through
/// ApplicationDataLocation, and the two kinds of file system here keep nothing.
namespace palq {

// What mounting a file system yields. The caller owns it through a pointer to this interface, so
// the virtual destructor is needed for the derived object to be destroyed properly.
class IFileSystemContext {
public:
    virtual ~IFileSystemContext() = default;
    virtual void Free() = 0;
    virtual void Dup() = 0;
    virtual void GetTree() = 0;
};

class INode {
public:
    virtual ~INode() = default;
    virtual void Create() = 0;
    virtual void Rename() = 0;
    virtual void MakeDirectory() = 0;
    virtual void RemoveDirectory() = 0;
};

class IFile {
public:
    virtual ~IFile() = default;
    virtual void Open() = 0;
    virtual void Read() = 0;
    virtual void Write() = 0;
    virtual void Release() = 0;
};

// GetType is the key by which a registry finds a file system; GetName returns a reference, which
// must not outlive the object.
class IFileSystem {
public:
    virtual ~IFileSystem() = default;
    virtual const std::string& GetName() const = 0;
    virtual FileSystemType GetType() const = 0;
    virtual void WriteNode() = 0;
    virtual void DeleteNode() = 0;
    virtual void Mount(std::string_view path) = 0;
    virtual std::unique_ptr<IFileSystemContext> InitContext() = 0;
};

// Holds no state, so Free leaves nothing dangling and may be called repeatedly.
class NullContext final : public IFileSystemContext {
public:
    void Free() override {}
    void Dup() override {}
    void GetTree() override {}
};

class NullNode final : public INode {
public:
    void Create() override {}
    void Rename() override {}
    void MakeDirectory() override {}
    void RemoveDirectory() override {}
};

// The type is a template argument and the name a constructor argument: instances of one class
// share their type but may differ in name. InitContext makes a new context at each call, and the
// caller owns it.
template <FileSystemType Type>
class InertFileSystem final : public IFileSystem {
public:
    explicit InertFileSystem(std::string fileSystemName) : name(std::move(fileSystemName)) {}

    const std::string& GetName() const override { return name; }
    FileSystemType GetType() const override { return Type; }
    void WriteNode() override {}
    void DeleteNode() override {}
    void Mount(std::string_view /*path*/) override {}
    std::unique_ptr<IFileSystemContext> InitContext() override { return std::make_unique<NullContext>(); }

private:
    std::string name;
};

using RawFileSystem = InertFileSystem<FileSystemType::Raw>;
using NullFileSystem = InertFileSystem<FileSystemType::Null>;

// Touches no file: Open answers 0 for every path, so its result tells nothing about whether the
// path exists.
struct FileSystemCalls {
    static int Open(std::string_view /*path*/) { return 0; }
    static void Read(int /*fd*/) {}
    static void Close(int /*fd*/) {}
};

} // namespace palq
