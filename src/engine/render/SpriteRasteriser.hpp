#pragma once

#include <filesystem>

#include "engine/render/ArtCatalog.hpp"
#include "engine/render/Owned.hpp"

using RsvgHandle = struct _RsvgHandle; // NOLINT(bugprone-reserved-identifier)

namespace palq {

/// Turns sprites into pixels, and keeps those in the cache folder for the next time. Each thread needs its own.
class SpriteRasteriser {
public:
    explicit SpriteRasteriser(std::filesystem::path cache = UsualCache()) : cacheFolder(std::move(cache)) {}

    static std::filesystem::path UsualCache();

    /// The sprite's box, stretched to `size`. Throws when its file cannot be drawn; a cache that cannot be used only
    /// costs time.
    Bitmap Rasterise(const SpriteRecord& sprite, Pixels size);
    /// Removes what was cached, days ago, for art that has changed since.
    void PruneCache(const ArtCatalog& catalog) const;
    /// Lets go of the file it keeps open for the next sprite, whose document can take megabytes.
    void CloseFile();

private:
    std::filesystem::path FolderOf(const ArtFamily& family) const;
    RsvgHandle& Open(const ArtFamily& family);
    Bitmap Draw(const SpriteRecord& sprite, Pixels size);

    std::filesystem::path cacheFolder;
    const ArtFamily* openFamily = nullptr;
    Owned<RsvgHandle> document;
};

} // namespace palq
