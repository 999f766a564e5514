#include "engine/render/GlyphTexture.hpp"

namespace palq {
namespace {

constexpr int kBorder = 1;
constexpr int kSmallestSide = 1024;

/// Letters stand between the window's pixels. At up to twice its resolution, filtering keeps them sharp there.
float GlyphScale(float windowScale) {
    constexpr float kStep = 0.25f;
    constexpr float kEnough = 2;
    const float wanted = std::max(std::min(2 * windowScale, kEnough), windowScale + kStep);
    return std::floor(wanted / kStep) * kStep;
}

} // namespace

void GlyphTexture::Prepare(const DrawList& list, float windowScale) {
    if (scale == GlyphScale(windowScale) && AddAll(RasteriseMissing(list))) {
        return;
    }
    scale = GlyphScale(windowScale);
    coordinates.clear();
    ++revision;
    const std::vector<Raster> rasters = RasteriseMissing(list);

    // With room to spare beyond this frame's letters, or it would be refilled all the time.
    constexpr double kRoom = 2.5;
    double area = 0;
    for (const Raster& raster : rasters) {
        area += static_cast<double>(raster.bitmap.pixels.size());
    }
    const int side = std::clamp(CeilToInt(std::sqrt(area * kRoom)), kSmallestSide, canvas.LongestTextureSide());
    if (texture.Size() != Pixels(side)) {
        texture = Texture(canvas.SdlRenderer(), Pixels(side));
    }
    packer = ShelfPacker(side, kBorder);
    AddAll(rasters);
}

Rect GlyphTexture::CoordinatesOf(const Picture& glyph) const {
    const auto found = coordinates.find(&glyph);
    return found == coordinates.end() ? Rect{} : found->second;
}

std::vector<GlyphTexture::Raster> GlyphTexture::RasteriseMissing(const DrawList& list) const {
    std::vector<Raster> rasters;
    std::unordered_set<const Picture*> seen;
    for (const DrawList::Run& run : list.Runs()) {
        const bool isGlyph = run.picture && run.picture->sheet == Picture::kGlyphSheet;
        if (isGlyph && !coordinates.contains(run.picture) && seen.insert(run.picture).second) {
            rasters.push_back({run.picture, static_cast<const GlyphPicture*>(run.picture)->Rasterise(scale)});
        }
    }
    std::ranges::sort(rasters, std::greater(), [](const Raster& raster) { return raster.bitmap.size.y; });
    return rasters;
}

bool GlyphTexture::AddAll(const std::vector<Raster>& rasters) {
    for (const auto& [glyph, bitmap] : rasters) {
        const Placement place = packer.Place(bitmap.size);
        if (glm::any(glm::greaterThan(packer.Extent(), texture.Size()))) {
            return false;
        }
        Bitmap bordered(bitmap.size + 2 * kBorder);
        bordered.Paste(bitmap, Pixels(kBorder), kBorder);
        texture.Write(bordered, place.corner - kBorder);
        coordinates.emplace(glyph, texture.CoordinatesOf(place));
    }
    return true;
}

} // namespace palq
