#include "engine/render/GlyphTexture.hpp"

namespace palq {
namespace {

constexpr int kBorder = 1;
constexpr int kFirstSide = 1024;

/// Letters stand between the window's pixels. At up to twice its resolution, filtering keeps them sharp there.
float GlyphScale(float windowScale) {
    constexpr float kStep = 0.25f;
    constexpr float kEnough = 2;
    const float wanted = std::max(std::min(2 * windowScale, kEnough), windowScale + kStep);
    return std::floor(wanted / kStep) * kStep;
}

} // namespace

void GlyphTexture::Prepare(const DrawList& list, float windowScale) {
    if (scale != GlyphScale(windowScale)) {
        scale = GlyphScale(windowScale);
        Reset(kFirstSide);
    }
    if (AddAll(list)) {
        return;
    }
    // It grows until one frame's letters leave room for as many again, or it would be refilled all the time.
    for (int side = texture.Size().x; side <= canvas.LongestTextureSide(); side *= 2) {
        Reset(side);
        if (AddAll(list) && packer.Extent().y <= side / 2) {
            return;
        }
    }
}

Rect GlyphTexture::CoordinatesOf(const Picture& glyph) const {
    const auto found = coordinates.find(&glyph);
    return found == coordinates.end() ? Rect{} : found->second;
}

void GlyphTexture::Reset(int side) {
    texture = Texture(canvas.SdlRenderer(), Pixels(side));
    packer = ShelfPacker(side, kBorder);
    coordinates.clear();
}

bool GlyphTexture::AddAll(const DrawList& list) {
    return std::ranges::all_of(list.Runs(), [this](const DrawList::Run& run) {
        const bool isGlyph = run.picture && run.picture->sheet == Picture::kGlyphSheet;
        return !isGlyph || coordinates.contains(run.picture) || Add(static_cast<const GlyphPicture&>(*run.picture));
    });
}

bool GlyphTexture::Add(const GlyphPicture& glyph) {
    const Bitmap bitmap = glyph.Rasterise(scale);
    const Placement place = packer.Place(bitmap.size);
    if (glm::any(glm::greaterThan(packer.Extent(), texture.Size()))) {
        return false;
    }
    Bitmap bordered(bitmap.size + 2 * kBorder);
    bordered.Paste(bitmap, Pixels(kBorder), kBorder);
    texture.Write(bordered, place.corner - kBorder);
    coordinates.emplace(&glyph, texture.CoordinatesOf(place));
    return true;
}

} // namespace palq
