/*
 * Finds the folder once, from the executable's path: /opt/game/bin/palq gives
 * /opt/game/share/palq.
 */
#include "engine/core/Paths.hpp"

namespace palq {

const std::filesystem::path& ShareDir() {
    static const std::filesystem::path folder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "palq";
    return folder;
}

} // namespace palq
