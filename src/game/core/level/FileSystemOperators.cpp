/*
 * Wraps the standard file operations so that paths are normalised first and refusals become
 * exceptions. The two existence checks answer false instead of throwing, and the other methods use
 * them as guards.
 */
#include "game/core/level/FileSystemOperators.hpp"

#include <filesystem>

#include "engine/core/Strings.hpp"
#include "engine/storage/Files.hpp"

namespace palq {
namespace {

// Turns "Levels\3.txt" into "Levels/3.txt", since outside Windows a backslash is an ordinary
// character of a name.
std::filesystem::path PathOf(std::string_view path) {
    return ReplaceAll(path, "\\", "/");
}

void Require(bool holds, const char* action, std::string_view path, std::errc reason) {
    if (!holds) {
        throw std::filesystem::filesystem_error(action, PathOf(path), std::make_error_code(reason));
    }
}

} // namespace

std::string FileSystemOperators::ReadFile(std::string_view path) {
    return Files::ReadText(PathOf(path));
}

bool FileSystemOperators::ExistFile(std::string_view path) {
    // With an error code the call does not throw for a path that cannot be examined; it counts as
    // no file.
    std::error_code ignored;
    return std::filesystem::is_regular_file(PathOf(path), ignored);
}

void FileSystemOperators::CreateFile(std::string_view path, std::string_view bytes) {
    Files::Replace(PathOf(path), bytes);
}

// An existing file is read before it is replaced, to see whether it begins with the mark; a new
// file always gets one.
void FileSystemOperators::CreateFileByString(std::string_view path, std::string_view text) {
    // A file written without the mark, by hand or by a tool, is not rewritten in full for want of it.
    const bool marked = !ExistFile(path) || Files::Read(PathOf(path)).starts_with(kByteOrderMark);
    CreateFile(path, std::string(marked ? kByteOrderMark : "").append(text));
}

void FileSystemOperators::DeleteFile(std::string_view path) {
    // remove() would also take an empty directory. A missing file passes and is no error.
    Require(!ExistDirectory(path), "cannot delete", path, std::errc::is_a_directory);
    std::filesystem::remove(PathOf(path));
}

void FileSystemOperators::MoveFile(std::string_view from, std::string_view to) {
    // On POSIX systems rename() silently replaces an existing target.
    Require(!ExistFile(to), "cannot move onto", to, std::errc::file_exists);
    std::filesystem::rename(PathOf(from), PathOf(to));
}

bool FileSystemOperators::ExistDirectory(std::string_view path) {
    std::error_code ignored;
    return std::filesystem::is_directory(PathOf(path), ignored);
}

void FileSystemOperators::CreateDirectory(std::string_view path) {
    // Makes missing parents too, and accepts a directory that already exists.
    std::filesystem::create_directories(PathOf(path));
}

void FileSystemOperators::DeleteDirectory(std::string_view path) {
    // Keeps remove() from deleting a plain file; for a directory with content, remove() itself
    // throws.
    Require(ExistDirectory(path), "cannot delete", path, std::errc::not_a_directory);
    std::filesystem::remove(PathOf(path));
}

} // namespace palq
