#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Picture.hpp"
#include "engine/render/Sprite.hpp"

namespace palq {

/// One SVG file.
struct ArtFamily {
    std::filesystem::path file;
    /// In layout pixels.
    Vec2 size{};
    /// The share of the window's scale that it is rasterised at.
    float detail = 1;
    /// Changes with the file and with all that it includes.
    std::size_t contentHash = 0;
};

struct SpriteRecord : Picture {
    std::string name;
    /// Null for a sprite that the program made.
    const ArtFamily* family = nullptr;
    /// From its family's upper left corner to its own, in layout pixels, with y pointing down.
    Vec2 offset{};
    Vec2 size{};
    Slices slices;
    /// When its pictures are mostly clear, the triangles that hold all that it shows, three corners each, from (0, 0)
    /// at its lower left to (1, 1) at its upper right, within its box: a whole sprite is drawn with these, which
    /// spares painting the clear parts. Empty for a sprite drawn as a quad.
    std::vector<Vec2> hull;
    std::size_t indexInSheet = 0;
};

/// The sprites that share a texture: an atlas, or one large picture.
struct ArtSheet {
    /// Empty for a picture on its own.
    std::string atlas;
    std::vector<const SpriteRecord*> sprites;
    /// The pixels of a sprite that the program made, and how often they were set.
    Bitmap made;
    int revision = 0;
};

/// The names, sizes and sheets of all sprites, read from the SVG files without drawing any.
class ArtCatalog {
public:
    /// That of assets/art, read on first use.
    static ArtCatalog& Shared();
    /// What is wrong with a file is logged as an error, and the file is left out from there on.
    explicit ArtCatalog(const std::filesystem::path& folder);
    ArtCatalog(const ArtCatalog&) = delete;
    ArtCatalog& operator=(const ArtCatalog&) = delete;

    /// Null when there is none.
    const SpriteRecord* Find(std::string_view name) const;
    std::optional<int> FindAtlas(std::string_view atlas) const;
    const ArtSheet& Sheet(int index) const { return sheets.at(index); }
    const std::deque<SpriteRecord>& Sprites() const { return sprites; }
    const std::deque<ArtFamily>& Families() const { return families; }

    const SpriteRecord& SetMadeSprite(std::string_view name, Bitmap pixels);

private:
    void ReadFamily(const std::filesystem::path& file, std::size_t sharedHash);
    SpriteRecord& AddSprite(const std::string& name, const std::string& atlas);

    // Deques, because what they hold is pointed at.
    std::deque<ArtFamily> families;
    std::deque<SpriteRecord> sprites;
    std::deque<ArtSheet> sheets;
    std::map<std::string, SpriteRecord*, std::less<>> byName;
};

} // namespace palq
