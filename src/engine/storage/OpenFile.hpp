#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace palq {

/// A file that is open for as long as this lives. What fails throws std::filesystem::filesystem_error.
class OpenFile {
public:
    /// `flags` are those of open(2).
    OpenFile(std::filesystem::path filePath, int flags);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    std::string ReadAll() const;
    /// Up to `count` bytes from `offset` on.
    std::string ReadAt(std::uintmax_t offset, std::size_t count) const;
    std::uintmax_t Size() const;
    void Write(std::string_view bytes) const;
    void Truncate(std::uintmax_t size) const;
    void Sync() const;
    /// False when the file is locked already. The lock ends with the file's closing, or with the process.
    bool TryLock() const;

private:
    [[noreturn]] void Fail(const char* action) const;

    std::filesystem::path path;
    int descriptor;
};

} // namespace palq
