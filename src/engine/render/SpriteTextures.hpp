#pragma once

#include <chrono>
#include <functional>
#include <map>

#include "engine/render/Canvas.hpp"
#include "engine/render/SheetBuilder.hpp"

namespace palq {

/// The textures of the art's sheets, at the scale of the window. After a change of scale the old texture serves until
/// the new one is made.
class SpriteTextures {
public:
    enum class Need {
        Now,
        Soon,
        /// Soon, and then it is never dropped.
        Always
    };

    explicit SpriteTextures(const Canvas& target) : canvas(target) {}

    /// Pixels of the window for each layout pixel.
    void SetScale(float newScale) { scale = newScale; }
    /// Has the sheet made, unless it is there at this scale.
    void Request(int sheet, Need need);
    /// Waits for all that was requested.
    void Wait() const;
    /// Takes over the sheets that are finished, and drops those that have long been unused.
    void Update();

    /// Once that time has passed, drops the sheets that were not requested in it, unless they are kept always.
    void DropUnseen(std::chrono::duration<float> after);

    /// The share of the requested sprites that has a texture.
    float Progress() const;
    /// Changes whenever a texture does.
    int Revision() const { return revision; }
    /// Empty until it is made.
    const Texture& TextureOf(int sheet) const { return slots.at(sheet).texture; }
    /// The sheet has a texture, and none is being made to replace it.
    bool IsFinished(int sheet) const;
    Rect CoordinatesOf(const SpriteRecord& sprite) const;

private:
    using RealClock = std::chrono::steady_clock;

    struct Slot {
        Texture texture;
        std::vector<Placement> placements;
        /// The scale of the build while there is one, and then of the texture.
        float scale = 0;
        int madeRevision = 0;
        std::shared_ptr<SheetBuild> build;
        /// Nothing until it is first drawn, so that what was preloaded stays.
        std::optional<RealClock::time_point> lastDrawn;
        RealClock::time_point lastRequested;
        bool keptAlways = false;
    };

    float ScaleFor(const ArtSheet& sheet) const;
    void Drop(const std::function<bool(const Slot&)>& unwanted);
    void TakeBuild(int sheet, Slot& slot);

    const Canvas& canvas;
    SheetBuilder builder;
    std::map<int, Slot> slots;
    /// When a call to drop the unseen sheets was made, and when they are dropped.
    std::optional<std::pair<RealClock::time_point, RealClock::time_point>> unseenDrop;
    float scale = 1;
    int revision = 0;
};

} // namespace palq
