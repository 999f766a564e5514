#include "engine/render/GlyphTexture.hpp"

#include <future>
#include <thread>

namespace palq {
namespace {

constexpr int kBorder = 1;
constexpr int kSmallestSide = 512;

/// Letters stand between the window's pixels. At up to twice its resolution, filtering keeps them sharp there.
float GlyphScale(float windowScale) {
    constexpr float kStep = 0.25f;
    constexpr float kEnough = 2;
    const float wanted = std::max(std::min(2 * windowScale, kEnough), windowScale + kStep);
    return std::floor(wanted / kStep) * kStep;
}

} // namespace

void GlyphTexture::Prepare(const DrawList& list, float windowScale) {
    if (scale == GlyphScale(windowScale)) {
        const std::vector<Raster> rasters = RasteriseMissing(list);
        if (AddAll(rasters)) {
            return;
        }
        Compact(list, rasters);
        if (AddAll(rasters)) {
            return;
        }
    }
    scale = GlyphScale(windowScale);
    places.clear();
    ++revision;
    const std::vector<Raster> rasters = RasteriseMissing(list);
    double area = 0;
    for (const Raster& raster : rasters) {
        area += static_cast<double>(raster.bitmap.pixels.size());
    }
    if (texture.Size() != Pixels(SideFor(area))) {
        texture = Texture(canvas.SdlRenderer(), Pixels(SideFor(area)), SDL_TEXTUREACCESS_TARGET);
    }
    packer = ShelfPacker(texture.Size().x, kBorder);
    AddAll(rasters);
}

Rect GlyphTexture::CoordinatesOf(const Picture& glyph) const {
    const auto found = places.find(&glyph);
    return found == places.end() ? Rect{} : found->second.coordinates;
}

std::vector<GlyphTexture::Raster> GlyphTexture::RasteriseMissing(const DrawList& list) const {
    std::vector<Raster> rasters;
    std::unordered_set<const Picture*> seen;
    for (const DrawList::Run& run : list.Runs()) {
        const bool isGlyph = run.picture && run.picture->sheet == Picture::kGlyphSheet;
        if (isGlyph && !places.contains(run.picture) && seen.insert(run.picture).second) {
            rasters.push_back({run.picture, {}});
        }
    }
    if (rasters.empty()) {
        return rasters;
    }
    // A screen that opens brings a hundred letters or more at once, too many to draw one by one in a frame. Each is
    // drawn on a surface of its own, from a font whose drawing state was made when its letter was (see `Glyph`).
    constexpr std::size_t kLettersPerThread = 24;
    constexpr std::size_t kMostThreads = 4;
    const std::size_t cores = std::max(std::thread::hardware_concurrency(), 1U);
    const std::size_t threads =
        std::clamp<std::size_t>(rasters.size() / kLettersPerThread, 1, std::min(kMostThreads, cores));
    const auto rasterise = [&](std::size_t first) {
        for (std::size_t index = first; index < rasters.size(); index += threads) {
            rasters[index].bitmap = static_cast<const GlyphPicture*>(rasters[index].glyph)->Rasterise(scale);
        }
    };
    std::vector<std::future<void>> helpers;
    for (std::size_t thread = 1; thread < threads; ++thread) {
        // Drawn in this thread after all when no other can be started.
        helpers.push_back(std::async(std::launch::async | std::launch::deferred, rasterise, thread));
    }
    rasterise(0);
    for (std::future<void>& helper : helpers) {
        helper.get();
    }
    std::ranges::sort(rasters, std::greater(), [](const Raster& raster) { return raster.bitmap.size.y; });
    return rasters;
}

bool GlyphTexture::AddAll(const std::vector<Raster>& rasters) {
    for (const auto& [glyph, bitmap] : rasters) {
        if (places.contains(glyph)) {
            continue;
        }
        const Placement place = packer.Place(bitmap.size);
        if (glm::any(glm::greaterThan(packer.Extent(), texture.Size()))) {
            return false;
        }
        Bitmap bordered(bitmap.size + 2 * kBorder);
        bordered.Paste(bitmap, Pixels(kBorder), kBorder);
        texture.Write(bordered, place.corner - kBorder);
        places.emplace(glyph, Place{place, texture.CoordinatesOf(place)});
    }
    return true;
}

void GlyphTexture::Compact(const DrawList& list, const std::vector<Raster>& rasters) {
    std::vector<std::pair<const Picture*, Placement>> kept;
    std::unordered_set<const Picture*> seen;
    double area = 0;
    for (const DrawList::Run& run : list.Runs()) {
        const auto found = places.find(run.picture);
        if (found != places.end() && seen.insert(run.picture).second) {
            kept.emplace_back(run.picture, found->second.pixels);
            area += static_cast<double>(found->second.pixels.size.x) * found->second.pixels.size.y;
        }
    }
    for (const Raster& raster : rasters) {
        area += seen.contains(raster.glyph) ? 0 : static_cast<double>(raster.bitmap.pixels.size());
    }
    std::ranges::sort(kept, std::greater(), [](const auto& entry) { return entry.second.size.y; });

    SDL_Renderer& renderer = canvas.SdlRenderer();
    const Texture old = std::exchange(texture, Texture(renderer, Pixels(SideFor(area)), SDL_TEXTUREACCESS_TARGET));
    packer = ShelfPacker(texture.Size().x, kBorder);
    places.clear();
    ++revision;
    // Pixel for pixel, borders and all, onto a cleared texture, and painted as letters always are: a way of painting
    // that the renderer has not met yet can take it longer than a frame to prepare.
    SDL_Texture* target = SDL_GetRenderTarget(&renderer);
    SDL_Color color{};
    SDL_GetRenderDrawColor(&renderer, &color.r, &color.g, &color.b, &color.a);
    SDL_SetRenderTarget(&renderer, texture.Get());
    SDL_SetRenderDrawColor(&renderer, 0, 0, 0, 0);
    SDL_RenderClear(&renderer);
    const auto withBorder = [](const Placement& place) {
        return SDL_Rect{place.corner.x - kBorder, place.corner.y - kBorder, place.size.x + 2 * kBorder,
                        place.size.y + 2 * kBorder};
    };
    for (const auto& [glyph, from] : kept) {
        const Placement to = packer.Place(from.size);
        const SDL_Rect source = withBorder(from);
        const SDL_Rect destination = withBorder(to);
        SDL_RenderCopy(&renderer, old.Get(), &source, &destination);
        places.emplace(glyph, Place{to, texture.CoordinatesOf(to)});
    }
    SDL_SetRenderTarget(&renderer, target);
    SDL_SetRenderDrawColor(&renderer, color.r, color.g, color.b, color.a);
}

int GlyphTexture::SideFor(double area) const {
    // With room to spare beyond this frame's letters, or it would be refilled all the time.
    constexpr double kRoom = 2.5;
    return std::clamp(CeilToInt(std::sqrt(area * kRoom)), kSmallestSide, canvas.LongestTextureSide());
}

} // namespace palq
