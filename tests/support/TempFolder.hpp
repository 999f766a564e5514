/*
 * Ties a uniquely named folder under the system's temporary directory to the lifetime of an
 * object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace palq {

/// A new empty folder, which is removed with all in it.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "palq-test-XXXXXX";
        // Fills in the X's within the string itself, so name is the real path afterwards.
        if (!mkdtemp(name.data())) {
            throw std::runtime_error("Cannot make " + name);
        }
        path = name;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        // Keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace palq
