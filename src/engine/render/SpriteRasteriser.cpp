/*
 * Produces a sprite's pixels from a cached PNG or, when there is none of the right size, by
 * drawing its layer of an SVG file with librsvg on a cairo canvas and caching the result. The
 * folder name contains the hash of the art's content, so changed art misses the old cache, which
 * PruneCache later clears away. The last opened document stays in the object, so sprites of one
 * family drawn in a row parse it once.
 */
#include "engine/render/SpriteRasteriser.hpp"

#include <chrono>

#include <unistd.h>

#include "engine/render/SvgLibrary.hpp"
#include "engine/storage/Paths.hpp"

namespace palq {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const fs::path& file, GError* error) {
    // Copied first, as clearing the error frees its message.
    const std::string reason = error ? error->message : "no reason given";
    g_clear_error(&error);
    throw std::runtime_error(fmt::format("Cannot draw {}: {}", file.filename().string(), reason));
}

/// Written under another name first, so that nobody reads half a file.
void Keep(const Bitmap& bitmap, const fs::path& file) {
    // The thread's id keeps two threads that draw the same picture from writing into one partial
    // file.
    const fs::path partial = fmt::format("{}.{}", file.string(), gettid());
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    if (bitmap.SavePng(partial)) {
        fs::rename(partial, file, ignored);
    }
    // After a successful rename there is nothing left to remove; this clears up when saving or
    // renaming failed. Errors are dropped, since the bitmap is already in memory and can be drawn
    // again.
    fs::remove(partial, ignored);
}

} // namespace

fs::path SpriteRasteriser::UsualCache() {
    return Paths::UserCache() / "art";
}

Bitmap SpriteRasteriser::Rasterise(const SpriteRecord& sprite, Pixels size) {
    const fs::path file = FolderOf(*sprite.family) / fmt::format("{}@{}x{}.png", sprite.name, size.x, size.y);
    if (std::optional<Bitmap> cached = Bitmap::LoadPng(file); cached && cached->size == size) {
        return std::move(*cached);
    }
    Bitmap bitmap = Draw(sprite, size);
    Keep(bitmap, file);
    return bitmap;
}

void SpriteRasteriser::PruneCache(const ArtCatalog& catalog) const {
    // Not at once, because two versions of the game may share the folder.
    constexpr std::chrono::days kKeptFor(7);
    std::set<fs::path> current;
    for (const ArtFamily& family : catalog.Families()) {
        current.insert(FolderOf(family));
    }
    std::error_code ignored;
    // A cache folder that does not exist gives the end iterator at once, so the loop is skipped.
    for (fs::directory_iterator entry(cacheFolder, ignored); entry != fs::directory_iterator();
         entry.increment(ignored)) {
        if (!current.contains(entry->path()) &&
            entry->last_write_time(ignored) < fs::file_time_type::clock::now() - kKeptFor) {
            fs::remove_all(entry->path(), ignored);
        }
    }
}

fs::path SpriteRasteriser::FolderOf(const ArtFamily& family) const {
    // A file buttons.svg with the hash 0x2a gets the folder buttons-000000000000002a.
    return cacheFolder / fmt::format("{}-{:016x}", family.file.stem().string(), family.contentHash);
}

// Both fields go together: were openFamily left set, Open would return a document that is gone.
void SpriteRasteriser::CloseFile() {
    document.reset();
    openFamily = nullptr;
}

RsvgHandle& SpriteRasteriser::Open(const ArtFamily& family) {
    // Families are told apart by address, so they must stay where they are while the rasteriser
    // has one open.
    if (openFamily != &family) {
        GError* error = nullptr;
        // Includes are only followed within the file's real folder.
        Owned<RsvgHandle> opened(SvgLibrary::Get().NewFromFile(fs::weakly_canonical(family.file).c_str(), &error));
        if (!opened) {
            Fail(family.file, error);
        }
        // Reached only after a successful load, so a failed one leaves the former document and its
        // family matching.
        document = std::move(opened);
        openFamily = &family;
    }
    return *document;
}

Bitmap SpriteRasteriser::Draw(const SpriteRecord& sprite, Pixels size) {
    const ArtFamily& family = *sprite.family;
    RsvgHandle& svg = Open(family);
    Bitmap bitmap(size);
    bitmap.Draw([&](cairo_t* canvas) {
        const Vec2 scale = Vec2(size) / sprite.size;
        cairo_scale(canvas, scale.x, scale.y);
        // The viewport is the whole page, shifted so that the sprite's box starts at the canvas
        // origin. It is in layout pixels, as the scale is already set: a 50 by 20 sprite drawn at
        // 100 by 60 is scaled by 2 and 3.
        const RsvgRectangle viewport{-sprite.offset.x, -sprite.offset.y, family.size.x, family.size.y};
        GError* error = nullptr;
        // As a layer: drawing it as an element drops the shapes that have filters.
        if (!SvgLibrary::Get().RenderLayer(&svg, canvas, ("#" + sprite.name).c_str(), &viewport, &error)) {
            Fail(family.file, error);
        }
    });
    return bitmap;
}

} // namespace palq
