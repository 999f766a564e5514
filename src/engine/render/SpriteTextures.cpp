/*
 * Keeps one slot per art sheet, with its texture, the places of its sprites and any build under
 * way. Request notes the need and hands missing or wrongly scaled sheets to the builder's threads;
 * Update later turns finished builds into textures and drops slots no longer wanted. A build has
 * no effect on drawing until Update has taken it. The revision rises whenever a slot gets a new
 * texture.
 */
#include "engine/render/SpriteTextures.hpp"

#include "engine/core/Log.hpp"

namespace palq {
namespace {

std::string NameOf(int sheet) {
    const ArtSheet& art = ArtCatalog::Shared().Sheet(sheet);
    return !art.atlas.empty() ? "the atlas " + art.atlas
                              : "the picture " + (art.sprites.empty() ? std::string() : art.sprites.front()->name);
}

} // namespace

void SpriteTextures::Request(int sheet, Need need) {
    const ArtSheet& art = ArtCatalog::Shared().Sheet(sheet);
    Slot& slot = slots[sheet];
    slot.lastRequested = RealClock::now();
    // Only a request to draw now starts the clock for dropping unused textures. Other needs clear
    // it, so a sheet loaded ahead is not dropped for going undrawn.
    slot.lastDrawn = need == Need::Now ? std::optional(slot.lastRequested) : std::nullopt;
    slot.keptAlways = slot.keptAlways || need == Need::Always;
    // Such a sheet brings its finished pixels along, so it becomes a texture at once, without a
    // build, and its single placement covers all of it.
    if (art.revision != slot.madeRevision) {
        slot.texture = Texture(canvas.SdlRenderer(), std::span(&art.made, 1));
        slot.placements = {{{0, 0}, art.made.size}};
        slot.madeRevision = art.revision;
        ++revision;
    } else if (art.revision == 0 && slot.scale != ScaleFor(art)) {
        slot.scale = ScaleFor(art);
        // An existing texture stays in use until the new build is taken. A build replaced here is
        // given up, as the builder's queue holds only weak pointers.
        slot.build = std::make_shared<SheetBuild>(art, slot.scale, canvas.LongestTextureSide());
        builder.Enqueue(slot.build);
    }
    if (need == Need::Now && !slot.texture) {
        builder.Hurry(slot.build);
    }
}

bool SpriteTextures::IsFinished(int sheet) const {
    const auto found = slots.find(sheet);
    // While a sheet is being made again at another scale it has a texture but does not count as
    // finished.
    return found != slots.end() && found->second.texture && !found->second.build;
}

// Waits for the pixels only; Update must still run to make textures of them.
void SpriteTextures::Wait() const {
    for (const auto& [sheet, slot] : slots) {
        if (slot.build) {
            slot.build->WaitUntilDone();
        }
    }
}

void SpriteTextures::Update() {
    constexpr std::chrono::seconds kKeptUnused(20);
    const RealClock::time_point now = RealClock::now();
    const RealClock::time_point longAgo = now - kKeptUnused;
    // Dropping comes before taking builds, and Drop spares slots that have one, so a build that is
    // done now still becomes a texture in this call.
    Drop([&](const Slot& slot) { return slot.lastDrawn && *slot.lastDrawn < longAgo; });
    if (unseenDrop && unseenDrop->second <= now) {
        const RealClock::time_point since = unseenDrop->first;
        // Compares with the moment DropUnseen was called, not with now. Called at 10 s with a
        // delay of 2 s, it drops at 12 s a sheet last requested at 9 s and keeps one requested at
        // 11 s.
        Drop([&](const Slot& slot) { return slot.lastRequested < since; });
        unseenDrop.reset();
    }
    for (auto& [sheet, slot] : slots) {
        if (slot.build && slot.build->IsDone()) {
            TakeBuild(sheet, slot);
        }
    }
}

void SpriteTextures::DropUnseen(std::chrono::duration<float> after) {
    const RealClock::time_point now = RealClock::now();
    unseenDrop = {now, now + std::chrono::duration_cast<RealClock::duration>(after)};
}

void SpriteTextures::Drop(const std::function<bool(const Slot&)>& unwanted) {
    std::erase_if(slots, [&](const auto& entry) {
        const Slot& slot = entry.second;
        const bool drop = !slot.keptAlways && !slot.build && unwanted(slot);
        if (drop) {
            Log::Debug("Dropped the texture of {}", NameOf(entry.first));
        }
        return drop;
    });
}

float SpriteTextures::Progress() const {
    // A build that has all its sprites still has to become a texture.
    constexpr float kShareOfBuilding = 0.99f;
    float requested = 0;
    float ready = 0;
    for (const auto& [sheet, slot] : slots) {
        const auto sprites = static_cast<float>(ArtCatalog::Shared().Sheet(sheet).sprites.size());
        requested += sprites;
        // Sheets count by their number of sprites, and one that has a texture counts in full even
        // while it is rebuilt. With 10 sprites ready and 40 half built for the first time, this
        // gives (10 + 40 * 0.5 * 0.99) / 50, about 0.6.
        ready += slot.build && !slot.texture ? sprites * slot.build->Progress() * kShareOfBuilding : sprites;
    }
    return requested > 0 ? ready / requested : 1;
}

Rect SpriteTextures::CoordinatesOf(const SpriteRecord& sprite) const {
    // Throws std::out_of_range for a sheet that has no slot, so the sheet must have been requested
    // and not dropped since.
    const Slot& slot = slots.at(sprite.sheet);
    return slot.texture.CoordinatesOf(slot.placements.at(sprite.indexInSheet));
}

float SpriteTextures::ScaleFor(const ArtSheet& sheet) const {
    // Sprites move, turn and swell, and stay crisp through it when they have some pixels to spare.
    constexpr float kAtlasOversampling = 1.15f;
    // In steps, so that resizing the window seldom makes them again, and the cache holds few sizes. Eighths, as
    // quarters could add another third to the oversampling, and nearly double an atlas's pixels.
    constexpr float kStep = 0.125f;
    constexpr float kLargest = 3;
    const float wanted = sheet.atlas.empty() ? scale : scale * kAtlasOversampling;
    // At scale 1 an atlas wants 1.15, which is 9.2 steps, rounded up to 10, or 1.25; a single
    // picture stays at 1.
    return std::clamp(std::ceil(wanted / kStep) * kStep, kStep, kLargest);
}

void SpriteTextures::TakeBuild(int sheet, Slot& slot) {
    // Moving it out empties the slot's build, which marks the sheet as finished and lets it be
    // dropped again.
    const std::shared_ptr<SheetBuild> build = std::move(slot.build);
    // The set merges equal messages, so a file that cannot be opened is logged once and not for
    // each of its sprites.
    for (const std::string& failure : std::set(build->Failures.begin(), build->Failures.end())) {
        if (!failure.empty()) {
            Log::Error("{}", failure);
        }
    }
    slot.texture = Texture(canvas.SdlRenderer(), build->Levels);
    Log::Debug("Made the texture of {}, {} by {}", NameOf(sheet), slot.texture.Size().x, slot.texture.Size().y);
    slot.placements = std::move(build->Placements);
    ++revision;
}

} // namespace palq
