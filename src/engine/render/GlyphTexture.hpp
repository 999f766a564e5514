#pragma once

#include <unordered_map>

#include "engine/render/Canvas.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Picture.hpp"

namespace palq {

/// The one texture that holds the letters of all labels. When it is full it begins again with those on the screen,
/// copied over from the old one.
class GlyphTexture {
public:
    explicit GlyphTexture(const Canvas& target) : canvas(target) {}

    /// Makes the list's glyphs that it lacks, for a window of `windowScale` pixels for each layout pixel. The window
    /// must be the renderer's target.
    void Prepare(const DrawList& list, float windowScale);

    const Texture& Get() const { return texture; }
    /// Changes whenever a letter may have moved in the texture.
    int Revision() const { return revision; }
    /// Empty for a glyph that found no room.
    Rect CoordinatesOf(const Picture& glyph) const;

private:
    struct Raster {
        const Picture* glyph;
        Bitmap bitmap;
    };
    struct Place {
        Placement pixels;
        Rect coordinates;
    };

    /// The tallest come first.
    std::vector<Raster> RasteriseMissing(const DrawList& list) const;
    /// Leaves out those it has; false when the texture is full.
    bool AddAll(const std::vector<Raster>& rasters);
    /// Begins a new texture with the list's letters that the old one holds, copied over, and room for the rasters.
    void Compact(const DrawList& list, const std::vector<Raster>& rasters);
    int SideFor(double area) const;

    const Canvas& canvas;
    Texture texture;
    ShelfPacker packer{0, 0};
    std::unordered_map<const Picture*, Place> places;
    float scale = 0;
    int revision = 0;
};

} // namespace palq
