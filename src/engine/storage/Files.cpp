/*
 * Reads, replaces and extends files through OpenFile, and finds the packaged texts by name.
 * Replace writes a draft and renames it over the target; AppendLine writes in place and cuts the
 * file back if that fails.
 */
#include "engine/storage/Files.hpp"

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Strings.hpp"
#include "engine/storage/OpenFile.hpp"
#include "engine/storage/Paths.hpp"

namespace palq {
namespace {

std::filesystem::path MakeFolderOf(const std::filesystem::path& path) {
    // Made absolute first, as a bare file name has no parent path to create.
    const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

std::string Files::Read(const std::filesystem::path& path) {
    return OpenFile(path, O_RDONLY).ReadAll();
}

std::string Files::ReadText(const std::filesystem::path& path) {
    return std::string(WithoutByteOrderMark(Read(path)));
}

void Files::Replace(const std::filesystem::path& path, std::string_view content) {
    const std::filesystem::path folder = MakeFolderOf(path);
    // Named after the thread, as the cache folder is shared by every copy of the program.
    const std::filesystem::path draft = fmt::format("{}.{}.tmp", path.string(), gettid());
    try {
        const OpenFile file(draft, O_WRONLY | O_CREAT | O_TRUNC);
        file.Write(content);
        // The content must be on the disk before the rename, or a crash could leave the new name
        // on an incomplete file.
        file.Sync();
        std::filesystem::rename(draft, path);
    } catch (const std::filesystem::filesystem_error& error) {
        std::error_code ignored;
        std::filesystem::remove(draft, ignored);
        // Names the file that the caller asked for and not the draft, with the first error and not
        // one from the clean-up.
        throw std::filesystem::filesystem_error("cannot write", path, error.code());
    }
    // The rename is an entry in the folder, so the folder is synced too.
    OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
}

void Files::AppendLine(const std::filesystem::path& path, std::string_view line) {
    MakeFolderOf(path);
    const OpenFile file(path, O_RDWR | O_CREAT | O_APPEND);
    const std::uintmax_t size = file.Size();
    // With "a\nb" the byte at 2 is "b", so adding "c" writes "\nc\n" and gives "a\nb\nc\n".
    const bool torn = size > 0 && file.ReadAt(size - 1, 1) != "\n";
    try {
        file.Write(fmt::format("{}{}\n", torn ? "\n" : "", line));
    } catch (const std::filesystem::filesystem_error&) {
        // A full disk may have taken part of it.
        file.Truncate(size);
        throw;
    }
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
    const std::filesystem::path path = fmt::format("{}/{}.txt", Paths::Assets().string(), name);
    std::error_code ignored;
    // A folder of that name counts as no text, but a file that cannot be read throws.
    return std::filesystem::is_regular_file(path, ignored) ? std::optional(Files::ReadText(path)) : std::nullopt;
}

std::filesystem::path Resources::SettingsPath(std::string_view name) {
    return Paths::Assets() / "settings" / fmt::format("{}.json", name);
}

} // namespace palq
