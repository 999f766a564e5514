/*
 * Reads, writes and checksums whole files, as lines, as one text or as the JSON that the header's
 * templates make and parse. For the readers a missing file is an empty optional or a skipped call,
 * not an error. SaveText and LoadText catch failures and log them; the plain text methods let them
 * through to the caller.
 */
#include "toolkit/util/FileWorker.hpp"

#include <istream>
#include <iterator>

#include "engine/core/Log.hpp"
#include "engine/crypto/Crypto.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/Paths.hpp"
#include "toolkit/util/StringExtension.hpp"

namespace palq::toolkit {
namespace {

std::string TextOf(const FileWorker::Lines& lines) {
    // Each line ends with a break: "a" and "b" become "a\nb\n". No lines give an empty file, which
    // keeps them apart from one empty line, "\n".
    return lines.empty() ? "" : Join(lines, "\n") + "\n";
}

std::string Checksum(std::string_view bytes) {
    return ToUpper(crypto::ToHex(crypto::Sha256(bytes)));
}

} // namespace

void FileWorker::SaveToTextFile(const Path& path, const Lines& lines) {
    Files::Replace(path, TextOf(lines));
}

void FileWorker::AddToTextFile(const Path& path, const Lines& lines) {
    if (exists(path) && !lines.empty()) {
        Files::AppendLine(path, Join(lines, "\n"));
    }
}

std::optional<FileWorker::Lines> FileWorker::ReadTextFile(const Path& path) {
    const std::optional<std::string> text = ReadTextFileToSingleString(path);
    return text ? std::optional(StringExtension::GetLines(*text)) : std::nullopt;
}

std::optional<std::string> FileWorker::ReadTextFileToSingleString(const Path& path) {
    return exists(path) ? std::optional(Files::ReadText(path)) : std::nullopt;
}

void FileWorker::DeleteFilefromAppPersist(const Path& fName) {
    remove(AppPersist(fName));
}

std::string FileWorker::GetChecksum(const Path& file) {
    return Checksum(Files::Read(file));
}

std::string FileWorker::GetChecksumBuffered(std::istream& stream) {
    // Reads from where the stream stands to its end, and leaves it there.
    return Checksum(std::string(std::istreambuf_iterator<char>(stream), {}));
}

FileWorker::Path FileWorker::AppPersist(const Path& fName) {
    // Runs before SaveText or LoadText is entered, so their catch does not cover this throw.
    if (Paths::Data().empty()) {
        throw std::logic_error("This run has no data folder");
    }
    return Paths::Data() / fName;
}

void FileWorker::SaveText(const Path& path, const std::string& text) {
    try {
        Files::Replace(path, text);
    } catch (const std::exception& error) {
        Log::Warning("-------------error save data --------------------------{}", error.what());
    }
}

void FileWorker::LoadText(const Path& path, bool deleteCorrupted, const std::function<void(const std::string&)>& read) {
    std::error_code ignored;
    if (!exists(path, ignored)) {
        Log::Info("-------------file not exist --------------------------");
        return;
    }
    try {
        // The parsing happens inside read, so a text that is no such record also lands in the
        // catch and, with deleteCorrupted, costs the file.
        read(Files::ReadText(path));
    } catch (const std::exception& error) {
        Log::Warning("-------------error load data --------------------------{}", error.what());
        if (deleteCorrupted) {
            Log::Warning("-------------delete old file --------------------------");
            // Takes an error code, since a throw from here would escape to the caller.
            remove(path, ignored);
        }
    }
}

} // namespace palq::toolkit
