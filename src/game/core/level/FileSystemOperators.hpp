#pragma once

#include <string>
#include <string_view>

namespace palq {

/// Operations on plain files. A backslash in a path counts as a slash, and what cannot be done throws.
class FileSystemOperators {
public:
    static std::string ReadFile(std::string_view path);
    static bool ExistFile(std::string_view path);
    static void CreateFile(std::string_view path, std::string_view bytes);
    /// Writes a byte-order mark before the text, unless it replaces a file that has none.
    static void CreateFileByString(std::string_view path, std::string_view text);
    static void DeleteFile(std::string_view path);
    /// Refuses to replace a file.
    static void MoveFile(std::string_view from, std::string_view to);

    static bool ExistDirectory(std::string_view path);
    static void CreateDirectory(std::string_view path);
    /// Only an empty one.
    static void DeleteDirectory(std::string_view path);
};

} // namespace palq
