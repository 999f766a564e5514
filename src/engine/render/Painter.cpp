#include "engine/render/Painter.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/SpriteRasteriser.hpp"

namespace palq {
namespace {

Bitmap BlurredThumbnail(const SpriteRecord& sprite) {
    constexpr float kLongestSide = 160;
    constexpr int kBlurPasses = 48;
    const Pixels size = glm::ceil(sprite.size * kLongestSide / std::max(sprite.size.x, sprite.size.y));
    return SpriteRasteriser().Rasterise(sprite, size).Blurred(kBlurPasses);
}

SDL_Rect ToSdl(const Rect& area) {
    const Pixels corner = ToPixels(area.min, Rounding::Down);
    const Pixels size = ToPixels(area.max, Rounding::Up) - corner;
    return {corner.x, corner.y, size.x, size.y};
}

void PaintShadowAround(SDL_Renderer& renderer, const Letterbox& letterbox) {
    constexpr float kReach = 36;
    constexpr SDL_Color kShadow{12, 5, 20, 85};
    const Rect inner = letterbox.Area();
    const Rect outer{inner.min - kReach * letterbox.Scale(), inner.max + kReach * letterbox.Scale()};
    std::vector<SDL_Vertex> corners;
    for (const auto& [area, color] : {std::pair(inner, kShadow), std::pair(outer, SDL_Color{})}) {
        for (const Vertex& corner : DrawList::CornersOf(area)) {
            corners.push_back({{corner.position.x, corner.position.y}, color});
        }
    }
    constexpr std::array kRing{0, 4, 1, 1, 4, 5, 1, 5, 2, 2, 5, 6, 2, 6, 3, 3, 6, 7, 3, 7, 0, 0, 7, 4};
    SDL_RenderGeometry(&renderer, nullptr, corners.data(), static_cast<int>(corners.size()), kRing.data(),
                       kRing.size());
}

/// The pixels whose middles lie inside a run that is a plain opaque rectangle, drawn as the two halves of it and any
/// slivers that cutting it to a mask leaves: they come out in its colours whatever lies under it. None for any other
/// run.
std::optional<PixelArea> HeldPixels(const DrawList& list, const DrawList::Run& run, const Letterbox& letterbox) {
    constexpr std::uint8_t kWhole = 255;
    // The corners are rounded to the rasteriser's grid, so that a middle this near an edge may fall on either side.
    constexpr float kNear = 1.0f / 16;
    // Cutting a quad to a mask may move its corners by a rounding.
    constexpr float kSameCorner = 1.0f / 256;
    if (run.picture && run.picture->sheet != Picture::kPlainSheet) {
        return std::nullopt;
    }
    const auto vertices = list.Vertices().subspan(run.firstVertex, run.vertexCount);
    if (vertices.empty() ||
        std::ranges::any_of(vertices, [](const DrawList::ScreenVertex& corner) { return corner.color[3] != kWhole; })) {
        return std::nullopt;
    }
    const Rect bounds = DrawList::ScreenBounds(
        vertices, [&](const DrawList::ScreenVertex& vertex) { return letterbox.ToWindow(vertex.position); });
    const std::array<Vec2, 4> corners{bounds.min, Vec2(bounds.max.x, bounds.min.y), bounds.max,
                                      Vec2(bounds.min.x, bounds.max.y)};
    // A triangle on three corners of the bounds leaves out the fourth, and is the half of the bounds across from it;
    // two that leave out corners across from each other cover the bounds.
    std::array<bool, 4> halves{};
    for (std::size_t first = 0; first + DrawList::kTriangle <= vertices.size(); first += DrawList::kTriangle) {
        std::array<bool, 4> used{};
        for (const DrawList::ScreenVertex& vertex : vertices.subspan(first, DrawList::kTriangle)) {
            const Vec2 at = letterbox.ToWindow(vertex.position);
            const auto corner = std::ranges::find_if(corners, [at](Vec2 place) {
                return glm::all(glm::lessThanEqual(glm::abs(place - at), Vec2(kSameCorner)));
            });
            if (corner != corners.end()) {
                used.at(static_cast<std::size_t>(corner - corners.begin())) = true;
            }
        }
        if (std::ranges::count(used, true) == 3) {
            halves.at(static_cast<std::size_t>(std::ranges::find(used, false) - used.begin())) = true;
        }
    }
    if (!(halves[0] && halves[2]) && !(halves[1] && halves[3])) {
        return std::nullopt;
    }
    const Pixels first = ToPixels(bounds.min + kNear - 0.5f, Rounding::Down) + 1;
    return PixelArea::Between(first, ToPixels(bounds.max - kNear - 0.5f, Rounding::Up));
}

} // namespace

bool Painter::Prepare(const DrawList& list, float scale) {
    glyphs.Prepare(list, scale);
    sprites.SetScale(scale);
    std::set<int> sheets;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.sheet >= 0 && sheets.insert(batch.sheet).second) {
            sprites.Request(batch.sheet, SpriteTextures::Need::Now);
        }
    }
    sprites.Update();
    sharp = std::ranges::all_of(sheets, [this](int sheet) { return sprites.IsFinished(sheet); });
    return std::ranges::all_of(sheets, [this](int sheet) { return TextureOf(sheet) != nullptr; });
}

void Painter::Paint(const DrawList& list, const Letterbox& letterbox, const Screen::Backdrop& backdrop) {
    PaintBackdrop(letterbox, backdrop, nullptr);
    GatherAll(list, letterbox);
    PaintGathered(list);
}

// The damage is copied from the cache outside its holes. Joining the areas may take them into a hole, where the cache
// is stale, so those parts are painted again afterwards from the backdrop up, as the damage in the holes is.
void Painter::Paint(const DrawList& list, const Letterbox& letterbox, const Screen::Backdrop& backdrop,
                    const PaintPlan::Job& job, std::size_t mostAreas) {
    heldByQuads.clear();
    if (!job.coverRuns.empty()) {
        FillCover(list, job.coverRuns, letterbox);
        coverGeneration = job.coverGeneration;
    }
    if (job.fillsCache) {
        if (job.refill.IsWhole() || cache.Size() != Pixels(letterbox.WindowSize())) {
            PaintAndCache(list, job.cachedRuns, letterbox, backdrop);
            return;
        }
        const std::vector<PixelArea> refilled = job.refill.Areas(mostAreas);
        Refill(list, job.cachedRuns, refilled, letterbox, backdrop);
        // What was painted for the cache holds only its runs, and is painted over with the rest.
        Damage painted = job.damage;
        for (const PixelArea& area : refilled) {
            painted.Add(Rect{Vec2(area.corner), Vec2(area.corner + area.size)});
        }
        PaintAreas(list, letterbox, backdrop, painted.Areas(mostAreas), job.cachedRuns);
        return;
    }
    const bool covers = opaque && job.coverGeneration != 0 && job.coverGeneration == coverGeneration;
    const Damage damage = covers ? job.damage.Without(job.underCover.Overlap(*opaque)) : job.damage;
    if (job.cachedRuns == 0) {
        if (damage.IsWhole()) {
            Paint(list, letterbox, backdrop);
        } else {
            PaintAreas(list, letterbox, backdrop, damage.Areas(mostAreas));
        }
        return;
    }
    const std::vector<PixelArea> copied = damage.Without(job.holes).Areas(mostAreas);
    PaintAreas(list, letterbox, backdrop, copied, job.cachedRuns);
    Damage fresh = damage;
    for (const PixelArea& area : copied) {
        fresh.Add(Rect{Vec2(area.corner), Vec2(area.corner + area.size)});
    }
    fresh = fresh.Overlap(job.holes);
    if (!fresh.IsEmpty()) {
        PaintAreas(list, letterbox, backdrop, fresh.Areas(mostAreas));
    }
}

// The steady runs are painted where the frame goes and read back from there, not painted on a texture of their own:
// a texture's rows run the other way from a window's, and a triangle's edge that lies on the middle of a row then takes
// that row on the one and not on the other. The rest is painted over the whole window after them.
void Painter::PaintAndCache(const DrawList& list, std::size_t runs, const Letterbox& letterbox,
                            const Screen::Backdrop& backdrop) {
    SDL_Renderer* renderer = &canvas.SdlRenderer();
    const Pixels size(letterbox.WindowSize());
    if (cache.Size() != size) {
        cache = Texture(*renderer, size);
        // It is copied pixel for pixel, over what was there.
        SDL_SetTextureBlendMode(cache.Get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(cache.Get(), SDL_ScaleModeNearest);
    }
    PaintBackdrop(letterbox, backdrop, nullptr);
    GatherAll(list, letterbox, 0, runs);
    PaintGathered(list);
    // Not kept: a cache is filled seldom, and the window's pixels are many.
    cache.Write(canvas.Read({0, 0}, size));
    Log::Debug("Cached the first {} of the frame's {} runs", runs, list.Runs().size());
    GatherAll(list, letterbox, runs);
    PaintGathered(list);
}

void Painter::Refill(const DrawList& list, std::size_t runs, std::span<const PixelArea> areas,
                     const Letterbox& letterbox, const Screen::Backdrop& backdrop) {
    PaintAreas(list, letterbox, backdrop, areas, 0, runs);
    for (const PixelArea& area : areas) {
        cache.Write(canvas.Read(area.corner, area.size), area.corner);
    }
    Log::Debug("Cached the first {} of the frame's {} runs anew in {} areas", runs, list.Runs().size(), areas.size());
}

// A pixel is opaque where a triangle of the cover paints it with a colour of whole alpha and samples only opaque
// texels there; a tile is opaque where all its pixels are, whichever triangles they come from, so that the seam of a
// quad's two triangles and those between the pieces of a sliced panel hide what lies under them too.
void Painter::FillCover(const DrawList& list, std::span<const std::size_t> runs, const Letterbox& letterbox) {
    const Pixels size(letterbox.WindowSize());
    // Letters are never part of it, and new ones must not have the sheets read again.
    opaqueTexels.Follow(sprites.Revision());
    gathered.resize(std::max(gathered.size(), list.Batches().size()));
    gatheredRuns.resize(gathered.size());
    for (const std::size_t run : runs) {
        Gather(list, list.Runs()[run], letterbox);
    }
    opaquePixels.assign(static_cast<std::size_t>(size.x) * size.y, 0);
    edgeClaims.clear();
    for (std::size_t batch = 0; batch < list.Batches().size(); ++batch) {
        std::vector<SDL_Vertex>& vertices = gathered[batch];
        const int sheet = list.Batches()[batch].sheet;
        if (sheet != Picture::kGlyphSheet) {
            const Texture* texture = SheetTexture(sheet);
            for (std::size_t first = 0; first + DrawList::kTriangle <= vertices.size(); first += DrawList::kTriangle) {
                AddOpaquePixels(std::span(vertices).subspan(first).first<DrawList::kTriangle>(), texture, size);
            }
        }
        vertices.clear();
        gatheredRuns[batch].clear();
    }
    std::ranges::sort(edgeClaims);
    for (std::size_t claim = 1; claim < edgeClaims.size(); ++claim) {
        const EdgeClaim& before = edgeClaims[claim - 1];
        const EdgeClaim& here = edgeClaims[claim];
        if (before.pixel == here.pixel && before.edge == here.edge && before.onLeft != here.onLeft) {
            opaquePixels[here.pixel] = 1;
        }
    }
    opaque = Damage::Where(size, [&](const PixelArea& tile) {
        for (int y = tile.corner.y; y < tile.corner.y + tile.size.y; ++y) {
            const auto row = opaquePixels.begin() + static_cast<std::ptrdiff_t>(y) * size.x;
            if (std::any_of(row + tile.corner.x, row + tile.corner.x + tile.size.x,
                            [](std::uint8_t isOpaque) { return isOpaque == 0; })) {
                return false;
            }
        }
        return true;
    });
}

void Painter::AddOpaquePixels(std::span<const SDL_Vertex, 3> corners, const Texture* texture, Pixels window) {
    constexpr Uint8 kWhole = 255;
    // Filtering reads the texels around the one that a pixel's middle falls on; the rest is for rounding.
    constexpr int kTexelMargin = 2;
    // Up to this the texture itself is sampled, and not its halved copies, which are not read. It rests on the
    // level-of-detail bias that Texture::AddHalvedCopies sets: with the nearest level picked and a bias of -0.6, the
    // first copy takes over at 2^1.1, about 2.1 texels a pixel.
    constexpr float kMostTexelsPerPixel = 1.9f;
    // A pixel whose middle lies this near an edge, in pixels, may fall on either side of it once the corners are
    // rounded to the rasteriser's grid, or on it, where the triangle beyond it may paint it instead.
    constexpr float kOnEdge = 1.0f / 128;
    if (std::ranges::any_of(corners, [](const SDL_Vertex& corner) { return corner.color.a != kWhole; })) {
        return;
    }
    const Vec2 a(corners[0].position.x, corners[0].position.y);
    const Vec2 b(corners[1].position.x, corners[1].position.y);
    const Vec2 c(corners[2].position.x, corners[2].position.y);
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    if (!(std::abs(area) >= 1)) {
        return;
    }
    const std::array<Vec2, 3> at{a, b, c};
    // From each corner to the edge across from it.
    const Vec3 heights = std::abs(area) / Vec3(glm::length(c - b), glm::length(a - c), glm::length(b - a));
    const Vec2 uvA(corners[0].tex_coord.x, corners[0].tex_coord.y);
    const Vec2 uvB(corners[1].tex_coord.x, corners[1].tex_coord.y);
    const Vec2 uvC(corners[2].tex_coord.x, corners[2].tex_coord.y);
    // The weights of the second and third corners at a point; the first has the rest.
    const auto weights = [&](Vec2 point) {
        return Vec2(((point.x - a.x) * (c.y - a.y) - (c.x - a.x) * (point.y - a.y)) / area,
                    ((b.x - a.x) * (point.y - a.y) - (point.x - a.x) * (b.y - a.y)) / area);
    };
    Vec2 textureSize{};
    if (texture) {
        textureSize = Vec2(texture->Size());
        // How far the texels move from one pixel to the next, across and down.
        const Vec2 across = (weights(a + Vec2(1, 0)).x * (uvB - uvA) + weights(a + Vec2(1, 0)).y * (uvC - uvA));
        const Vec2 down = (weights(a + Vec2(0, 1)).x * (uvB - uvA) + weights(a + Vec2(0, 1)).y * (uvC - uvA));
        if (glm::length(across * textureSize) > kMostTexelsPerPixel ||
            glm::length(down * textureSize) > kMostTexelsPerPixel) {
            return;
        }
    }
    // For a point, how far it lies inside each edge, in pixels: the edge across from each corner.
    const auto away = [&](Vec2 point) {
        const Vec2 w = weights(point);
        return Vec3(1 - w.x - w.y, w.x, w.y) * heights;
    };
    const auto texelAt = [&](Vec2 point) {
        const Vec2 w = weights(point);
        return (uvA + w.x * (uvB - uvA) + w.y * (uvC - uvA)) * textureSize;
    };
    const auto opaqueTexelsAround = [&](Vec2 lowest, Vec2 highest) {
        return !texture || opaqueTexels.AllOpaque(*texture, ToPixels(lowest, Rounding::Down) - kTexelMargin,
                                                  ToPixels(highest, Rounding::Down) + kTexelMargin + 1);
    };
    const auto markPixels = [&](Pixels first, Pixels end) {
        for (int y = first.y; y < end.y; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                const Vec2 middle = Vec2(x, y) + 0.5f;
                const Vec3 inside = away(middle);
                const int onEdges = static_cast<int>(glm::dot(Vec3(glm::lessThan(inside, Vec3(kOnEdge))), Vec3(1)));
                if (glm::any(glm::lessThanEqual(inside, Vec3(-kOnEdge))) || onEdges > 1) {
                    continue;
                }
                const std::size_t pixel = static_cast<std::size_t>(y) * window.x + x;
                if (opaquePixels[pixel] != 0 || !opaqueTexelsAround(texelAt(middle), texelAt(middle))) {
                    continue;
                }
                // Inside, it is painted by this triangle; on an edge, by one of two that lie on either side of it.
                if (onEdges == 0) {
                    opaquePixels[pixel] = 1;
                    continue;
                }
                const std::size_t across = inside.x < kOnEdge ? 0 : inside.y < kOnEdge ? 1 : 2;
                const auto [from, to] = std::minmax(
                    at[(across + 1) % 3], at[(across + 2) % 3],
                    [](Vec2 one, Vec2 other) { return std::pair(one.x, one.y) < std::pair(other.x, other.y); });
                const Vec2 along = to - from;
                const Vec2 toCorner = at[across] - from;
                edgeClaims.push_back(
                    {pixel, {from.x, from.y, to.x, to.y}, along.x * toCorner.y - along.y * toCorner.x > 0});
            }
        }
    };
    // A tile whose pixels' middles all lie well inside the triangle, over opaque texels, is opaque at once; those
    // that it only reaches into are looked at pixel by pixel.
    constexpr int kSide = Damage::kTileSide;
    const Pixels low = glm::max(ToPixels(glm::min(a, glm::min(b, c)), Rounding::Down), Pixels(0));
    const Pixels high = glm::min(ToPixels(glm::max(a, glm::max(b, c)), Rounding::Up), window);
    for (int top = low.y / kSide * kSide; top < high.y; top += kSide) {
        for (int left = low.x / kSide * kSide; left < high.x; left += kSide) {
            const Pixels first = glm::max(Pixels(left, top), low);
            const Pixels end = glm::min(Pixels(left, top) + kSide, high);
            const Vec2 near = Vec2(first) + 0.5f;
            const Vec2 far = Vec2(end) - 0.5f;
            const std::array<Vec2, 4> middles{near, Vec2(far.x, near.y), Vec2(near.x, far.y), far};
            std::array<Vec3, 4> inside{};
            std::ranges::transform(middles, inside.begin(), away);
            const auto outside = [&](int edge) {
                return std::ranges::all_of(inside, [&](const Vec3& to) { return to[edge] <= -kOnEdge; });
            };
            if (outside(0) || outside(1) || outside(2)) {
                continue;
            }
            Vec2 lowest(std::numeric_limits<float>::max());
            Vec2 highest(std::numeric_limits<float>::lowest());
            for (const Vec2 middle : middles) {
                lowest = glm::min(lowest, texelAt(middle));
                highest = glm::max(highest, texelAt(middle));
            }
            const bool wholly = std::ranges::all_of(
                inside, [&](const Vec3& to) { return glm::all(glm::greaterThanEqual(to, Vec3(kOnEdge))); });
            if (wholly && opaqueTexelsAround(lowest, highest)) {
                for (int y = first.y; y < end.y; ++y) {
                    const auto row = opaquePixels.begin() + static_cast<std::ptrdiff_t>(y) * window.x;
                    std::fill(row + first.x, row + end.x, 1);
                }
            } else {
                markPixels(first, end);
            }
        }
    }
}

void Painter::PaintGathered(const DrawList& list) {
    for (std::size_t batch = 0; batch < list.Batches().size(); ++batch) {
        std::vector<SDL_Vertex>& vertices = gathered[batch];
        if (!vertices.empty()) {
            SDL_RenderGeometry(&canvas.SdlRenderer(), TextureOf(list.Batches()[batch].sheet), vertices.data(),
                               static_cast<int>(vertices.size()), nullptr, 0);
            vertices.clear();
            gatheredRuns[batch].clear();
        }
    }
}

// Each area is painted from the backdrop up with every triangle that reaches into it, in the same order as the whole
// list: inside it the pixels come out as a painting of the whole window would make them. Runs that keep their order
// among themselves do so too when others are left out, since a run joins an earlier batch only past nothing that it
// overlaps. Where a plain opaque quad holds a part of an area, such as the paper of a window under what moves on it,
// the part is painted from that quad up: what lies under it is hidden there, and a plain colour costs a renderer
// without a graphics card far less than a copy from the cache.
void Painter::PaintAreas(const DrawList& list, const Letterbox& letterbox, const Screen::Backdrop& backdrop,
                         std::span<const PixelArea> areas, std::size_t cachedRuns, std::size_t end) {
    SDL_Renderer* renderer = &canvas.SdlRenderer();
    const std::vector<AreaPart> parts = PartsOf(list, letterbox, areas, end);
    std::size_t gatheredFrom = cachedRuns;
    for (const AreaPart& part : parts) {
        if (part.heldBy) {
            gatheredFrom = std::min(gatheredFrom, *part.heldBy);
            heldByQuads.push_back(part.area);
        }
    }
    GatherAll(list, letterbox, gatheredFrom, end);
    for (const AreaPart& part : parts) {
        const PixelArea& area = part.area;
        const SDL_Rect clip{area.corner.x, area.corner.y, area.size.x, area.size.y};
        SDL_RenderSetClipRect(renderer, &clip);
        if (!part.heldBy && cachedRuns > 0) {
            SDL_RenderCopy(renderer, cache.Get(), &clip, &clip);
        } else if (!part.heldBy) {
            PaintBackdrop(letterbox, backdrop, &clip);
        }
        const std::size_t firstRun = part.heldBy.value_or(cachedRuns);
        const Vec2 low(area.corner);
        const Vec2 high(area.corner + area.size);
        for (std::size_t batch = 0; batch < list.Batches().size(); ++batch) {
            const std::vector<SDL_Vertex>& vertices = gathered[batch];
            picked.clear();
            for (std::size_t first = 0; first + DrawList::kTriangle <= vertices.size(); first += DrawList::kTriangle) {
                if (gatheredRuns[batch][first / DrawList::kTriangle] < firstRun) {
                    continue;
                }
                const auto corners = std::span(vertices).subspan(first, DrawList::kTriangle);
                const auto outside = [&](auto below) {
                    return std::ranges::all_of(corners,
                                               [&](const SDL_Vertex& corner) { return below(corner.position); });
                };
                if (!outside([&](SDL_FPoint point) { return point.x <= low.x; }) &&
                    !outside([&](SDL_FPoint point) { return point.x >= high.x; }) &&
                    !outside([&](SDL_FPoint point) { return point.y <= low.y; }) &&
                    !outside([&](SDL_FPoint point) { return point.y >= high.y; })) {
                    picked.insert(picked.end(), corners.begin(), corners.end());
                }
            }
            if (!picked.empty()) {
                SDL_RenderGeometry(renderer, TextureOf(list.Batches()[batch].sheet), picked.data(),
                                   static_cast<int>(picked.size()), nullptr, 0);
            }
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    for (std::vector<SDL_Vertex>& vertices : gathered) {
        vertices.clear();
    }
    for (std::vector<std::size_t>& runs : gatheredRuns) {
        runs.clear();
    }
}

// The last quad that reaches into an area holds the part that it reaches into; the rest of the area is painted as
// before, in up to four strips round that part.
std::vector<Painter::AreaPart> Painter::PartsOf(const DrawList& list, const Letterbox& letterbox,
                                                std::span<const PixelArea> areas, std::size_t end) const {
    std::vector<std::pair<PixelArea, std::size_t>> quads;
    const std::span<const DrawList::Run> runs = list.Runs();
    for (std::size_t run = 0; run < std::min(end, runs.size()); ++run) {
        if (const std::optional<PixelArea> held = HeldPixels(list, runs[run], letterbox)) {
            quads.emplace_back(*held, run);
        }
    }
    std::vector<AreaPart> parts;
    for (const PixelArea& area : areas) {
        std::optional<PixelArea> held;
        std::size_t heldBy = 0;
        for (auto quad = quads.rbegin(); !held && quad != quads.rend(); ++quad) {
            held = area.Intersection(quad->first);
            heldBy = quad->second;
        }
        if (!held) {
            parts.push_back({area, std::nullopt});
            continue;
        }
        parts.push_back({*held, heldBy});
        const Pixels areaEnd = area.corner + area.size;
        const Pixels heldEnd = held->corner + held->size;
        const std::array strips{
            PixelArea{area.corner, {area.size.x, held->corner.y - area.corner.y}},
            PixelArea{{area.corner.x, heldEnd.y}, {area.size.x, areaEnd.y - heldEnd.y}},
            PixelArea{{area.corner.x, held->corner.y}, {held->corner.x - area.corner.x, held->size.y}},
            PixelArea{{heldEnd.x, held->corner.y}, {areaEnd.x - heldEnd.x, held->size.y}},
        };
        for (const PixelArea& strip : strips) {
            if (strip.size.x > 0 && strip.size.y > 0) {
                parts.push_back({strip, std::nullopt});
            }
        }
    }
    return parts;
}

void Painter::GatherAll(const DrawList& list, const Letterbox& letterbox, std::size_t first, std::size_t end) {
    gathered.resize(std::max(gathered.size(), list.Batches().size()));
    gatheredRuns.resize(gathered.size());
    const std::span<const DrawList::Run> runs = list.Runs();
    for (std::size_t index = first; index < std::min(end, runs.size()); ++index) {
        Gather(list, runs[index], letterbox);
    }
}

void Painter::PaintBackdrop(const Letterbox& letterbox, const Screen::Backdrop& backdrop, const SDL_Rect* area) {
    SDL_Renderer* renderer = &canvas.SdlRenderer();
    const auto byte = [](float part) { return static_cast<Uint8>(RoundToInt(Clamp01(part) * 255)); };
    SDL_SetRenderDrawColor(renderer, byte(backdrop.color.r), byte(backdrop.color.g), byte(backdrop.color.b), byte(1));
    // Clearing takes no notice of the clip, and an opaque fill gives the same pixels.
    if (area) {
        SDL_RenderFillRect(renderer, area);
    } else {
        SDL_RenderClear(renderer);
    }
    if (letterbox.HasBars() && backdrop.picture && backdrop.picture.Record()->family) {
        PaintBars(backdrop.picture);
        PaintShadowAround(*renderer, letterbox);
        const SDL_Rect screen = ToSdl(letterbox.Area());
        SDL_RenderFillRect(renderer, &screen);
    }
}

// Stretched and not cropped, so that the picture's sky and ground go on beside the screen at their own heights.
void Painter::PaintBars(Sprite picture) {
    constexpr SDL_Color kDimmed{190, 170, 210};
    if (picture != barsPicture) {
        barsPicture = picture;
        barsTexture = Texture(canvas.SdlRenderer(), std::array{BlurredThumbnail(*picture.Record())});
        SDL_SetTextureColorMod(barsTexture.Get(), kDimmed.r, kDimmed.g, kDimmed.b);
    }
    SDL_RenderCopy(&canvas.SdlRenderer(), barsTexture.Get(), nullptr, nullptr);
}

void Painter::Gather(const DrawList& list, const DrawList::Run& run, const Letterbox& letterbox) {
    const Rect part = CoordinatesOf(run.picture);
    if (part == Rect{}) {
        return;
    }
    for (const DrawList::ScreenVertex& vertex : list.Vertices().subspan(run.firstVertex, run.vertexCount)) {
        const Vec2 position = letterbox.ToWindow(vertex.position);
        const Vec2 uv = glm::clamp(part.min + vertex.uv * part.Size(), 0.0f, 1.0f);
        const auto [red, green, blue, alpha] = vertex.color;
        gathered[run.batch].push_back({{position.x, position.y}, {red, green, blue, alpha}, {uv.x, uv.y}});
    }
    gatheredRuns.resize(gathered.size());
    gatheredRuns[run.batch].resize(gathered[run.batch].size() / 3, static_cast<std::size_t>(&run - list.Runs().data()));
}

Rect Painter::CoordinatesOf(const Picture* picture) const {
    if (!picture || picture->sheet == Picture::kPlainSheet) {
        return DrawList::kWholeSprite;
    }
    if (picture->sheet == Picture::kGlyphSheet) {
        return glyphs.CoordinatesOf(*picture);
    }
    return TextureOf(picture->sheet) ? sprites.CoordinatesOf(static_cast<const SpriteRecord&>(*picture)) : Rect{};
}

const Texture* Painter::SheetTexture(int sheet) const {
    const Texture* texture = nullptr;
    switch (sheet) {
    case Picture::kPlainSheet:
        break;
    case Picture::kGlyphSheet:
        texture = &glyphs.Get();
        break;
    default:
        texture = &sprites.TextureOf(sheet);
    }
    return texture && *texture ? texture : nullptr;
}

SDL_Texture* Painter::TextureOf(int sheet) const {
    const Texture* texture = SheetTexture(sheet);
    return texture ? texture->Get() : nullptr;
}

} // namespace palq
