#pragma once

#include <filesystem>

namespace palq {

/// The folder share/palq that belongs to the running program, built or installed. It holds `assets` and `audio`.
const std::filesystem::path& ShareDir();

} // namespace palq
