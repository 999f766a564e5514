#include "engine/render/SheetBuilder.hpp"

#include "engine/render/SkylinePacker.hpp"
#include "engine/render/SpriteRasteriser.hpp"

namespace palq {
namespace {

/// An atlas has two halved copies, for sprites that are shown small.
constexpr int kHalvings = 2;
/// A pixel of the smallest copy.
constexpr int kAtlasGrain = 1 << kHalvings;
/// Half a pixel of the smallest copy: there a sprite's edge falls on the middle of a pixel of its own border, and
/// filtering anywhere within the sprite, in any copy, gives nothing beyond its room any weight.
constexpr int kAtlasBorder = kAtlasGrain / 2;

} // namespace

SheetBuild::SheetBuild(const ArtSheet& sheet, float scale, int longestSide)
    : Placements(sheet.sprites.size()),
      Failures(sheet.sprites.size()),
      sprites(sheet.sprites),
      border(sheet.atlas.empty() ? 0 : kAtlasBorder) {
    constexpr float kShrink = 0.9f;
    constexpr float kSmallestScale = 0.01f;
    Pack(scale);
    while (std::max(size.x, size.y) > longestSide && scale > kSmallestScale) {
        scale *= kShrink;
        Pack(scale);
    }
}

// Each sprite's room, border and all, begins and ends on a pixel of the smallest copy, and its border fills the room,
// so that the copy is made from the sprite alone, whatever lies beside it.
Pixels SheetBuild::RoomFor(Pixels pixels) const {
    const int grain = border > 0 ? kAtlasGrain : 1;
    return (pixels + grain - 1) / grain * grain;
}

void SheetBuild::Pack(float scale) {
    double area = 0;
    int widest = 0;
    for (std::size_t index = 0; index < sprites.size(); ++index) {
        const SpriteRecord& sprite = *sprites[index];
        const Pixels pixels = glm::max(Pixels(glm::round(sprite.size * scale * sprite.family->detail)), 1);
        Placements[index].size = pixels;
        const Pixels bordered = RoomFor(pixels) + 2 * border;
        area += static_cast<double>(bordered.x) * bordered.y;
        widest = std::max(widest, bordered.x);
    }
    std::vector<std::size_t> tallestFirst(sprites.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::sort(tallestFirst, {}, [&](std::size_t index) { return std::pair(-Placements[index].size.y, index); });

    SkylinePacker packer(std::max(CeilToInt(std::sqrt(area)), widest), border);
    for (const std::size_t index : tallestFirst) {
        const Pixels pixels = Placements[index].size;
        Placements[index] = {packer.Place(RoomFor(pixels)).corner, pixels};
    }
    size = RoomFor(packer.Extent());
}

// Threads write to the one picture at once, each within the places of its own sprites.
void SheetBuild::Rasterise(std::size_t index, SpriteRasteriser& rasteriser) {
    std::call_once(allocated, [this] { Levels.emplace_back(size); });
    try {
        const Placement& place = Placements[index];
        Levels.front().Paste(rasteriser.Rasterise(*sprites[index], place.size), place.corner, Pixels(border),
                             RoomFor(place.size) - place.size + border);
    } catch (const std::exception& error) {
        Failures[index] = error.what();
    }
    if (++finished < sprites.size()) {
        return;
    }
    for (int halving = 0; border > 0 && halving < kHalvings; ++halving) {
        Levels.push_back(Levels.back().Halved());
    }
    done = true;
    done.notify_all();
}

SheetBuilder::SheetBuilder() {
    constexpr unsigned kMostThreads = 4;
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2U, kMostThreads + 1) - 1;
    for (unsigned index = 0; index < count; ++index) {
        threads.emplace_back(&SheetBuilder::Work, this);
    }
    threads.emplace_back([&catalog = ArtCatalog::Shared()] { SpriteRasteriser().PruneCache(catalog); });
}

SheetBuilder::~SheetBuilder() {
    const std::scoped_lock lock(mutex);
    stopping = true;
    changed.notify_all();
}

void SheetBuilder::Enqueue(const std::shared_ptr<SheetBuild>& build) {
    const std::scoped_lock lock(mutex);
    queue.emplace_back(build);
    changed.notify_all();
}

void SheetBuilder::Hurry(const std::shared_ptr<SheetBuild>& build) {
    const std::scoped_lock lock(mutex);
    const auto found = std::ranges::find(queue, build, &std::weak_ptr<SheetBuild>::lock);
    if (found != queue.end()) {
        std::rotate(queue.begin(), found, found + 1);
    }
}

SheetBuilder::Task SheetBuilder::NextTask(bool waiting) {
    // A few neighbours at a time, as they mostly share a file that then need be opened only once.
    constexpr std::size_t kSpritesPerTask = 6;
    std::unique_lock lock(mutex);
    while (true) {
        if (!waiting && !stopping && queue.empty()) {
            return {};
        }
        changed.wait(lock, [this] { return stopping || !queue.empty(); });
        if (stopping) {
            return {.stopping = true};
        }
        const std::shared_ptr<SheetBuild> build = queue.front().lock();
        if (build && build->handedOut < build->sprites.size()) {
            const std::size_t first = build->handedOut;
            build->handedOut = std::min(first + kSpritesPerTask, build->sprites.size());
            return {build, first, build->handedOut};
        }
        queue.pop_front();
    }
}

void SheetBuilder::Work() {
    SpriteRasteriser rasteriser;
    while (true) {
        Task task = NextTask(/*waiting=*/false);
        if (!task.build && !task.stopping) {
            rasteriser.CloseFile();
            task = NextTask(/*waiting=*/true);
        }
        if (!task.build) {
            return;
        }
        for (std::size_t index = task.first; index < task.end; ++index) {
            task.build->Rasterise(index, rasteriser);
        }
    }
}

} // namespace palq
