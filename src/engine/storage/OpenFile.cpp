/*
 * Wraps a POSIX descriptor that is opened by the constructor and closed by the destructor. System
 * calls that fail end in Fail, which turns errno into a filesystem_error with the path. Reads and
 * writes interrupted by a signal are tried again.
 */
#include "engine/storage/OpenFile.hpp"

#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace palq {

OpenFile::OpenFile(std::filesystem::path filePath, int flags)
    : path(std::move(filePath)), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
    // Throwing here means that the destructor does not run, so no invalid descriptor is closed.
    if (descriptor < 0) {
        Fail("cannot open");
    }
}

OpenFile::~OpenFile() {
    close(descriptor);
}

std::string OpenFile::ReadAll() const {
    std::string bytes;
    std::array<char, 16384> buffer{};
    // Zero is the end of the file and ends the loop; an error is -1 and so gets inside.
    while (const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, buffer.data(), buffer.size()))) {
        if (count < 0) {
            Fail("cannot read");
        }
        bytes.append(buffer.data(), count);
    }
    return bytes;
}

std::string OpenFile::ReadAt(std::uintmax_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    const ssize_t read = TEMP_FAILURE_RETRY(pread(descriptor, bytes.data(), count, static_cast<off_t>(offset)));
    if (read < 0) {
        Fail("cannot read");
    }
    // Near the end of the file fewer bytes may come than were asked for.
    bytes.resize(read);
    return bytes;
}

std::uintmax_t OpenFile::Size() const {
    struct stat status{};
    if (fstat(descriptor, &status) != 0) {
        Fail("cannot read");
    }
    return status.st_size;
}

void OpenFile::Truncate(std::uintmax_t size) const {
    if (ftruncate(descriptor, static_cast<off_t>(size)) != 0) {
        Fail("cannot write");
    }
}

void OpenFile::Write(std::string_view bytes) const {
    // One call may take only a part: if 4 of 10 bytes are written, the next turn offers the other
    // 6.
    while (!bytes.empty()) {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (count < 0) {
            Fail("cannot write");
        }
        bytes.remove_prefix(count);
    }
}

void OpenFile::Sync() const {
    if (fsync(descriptor) != 0) {
        Fail("cannot write");
    }
}

bool OpenFile::TryLock() const {
    const bool locked = flock(descriptor, LOCK_EX | LOCK_NB) == 0;
    // EWOULDBLOCK means that the lock is held elsewhere, which is an answer and not a failure.
    if (!locked && errno != EWOULDBLOCK) {
        Fail("cannot lock");
    }
    return locked;
}

void OpenFile::Fail(const char* action) const {
    // Read before anything else can overwrite errno.
    const std::error_code reason(errno, std::generic_category());
    throw std::filesystem::filesystem_error(action, path, reason);
}

} // namespace palq
