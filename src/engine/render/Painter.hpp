#pragma once

#include "engine/render/Damage.hpp"
#include "engine/render/GlyphTexture.hpp"
#include "engine/render/Letterbox.hpp"
#include "engine/render/OpaqueTexels.hpp"
#include "engine/render/PaintPlan.hpp"
#include "engine/render/Screen.hpp"
#include "engine/render/SpriteTextures.hpp"

namespace palq {

/// Paints draw lists on a canvas.
class Painter {
public:
    explicit Painter(const Canvas& target) : canvas(target), sprites(target), glyphs(target) {}

    SpriteTextures& Sprites() { return sprites; }

    /// Asks for the list's art, takes over what has been made and makes its letters. False while some of the art has
    /// no texture yet.
    bool Prepare(const DrawList& list, float scale);
    /// All the art of the list that was last prepared is there at the scale it was prepared for.
    bool IsSharp() const { return sharp; }
    /// Changes whenever a picture of a list that was painted before may look different now.
    int TextureRevision() const { return sprites.Revision() + glyphs.Revision(); }
    /// Paints what the plan says of a prepared list, in at most about that many areas; the whole of it when it fills
    /// a new cache.
    void Paint(const DrawList& list, const Letterbox& letterbox, const Screen::Backdrop& backdrop,
               const PaintPlan::Job& job, std::size_t mostAreas);
    /// Paints a prepared list, without the art that is not there yet.
    void Paint(const DrawList& list, const Letterbox& letterbox, const Screen::Backdrop& backdrop);
    /// The same inside these areas of the window alone, and nothing outside them. With cached runs, each area is
    /// copied from the cache, which must hold that many runs at the start of the list, and only the rest is painted;
    /// the runs from `end` on are left out.
    void PaintAreas(const DrawList& list, const Letterbox& letterbox, const Screen::Backdrop& backdrop,
                    std::span<const PixelArea> areas, std::size_t cachedRuns = 0,
                    std::size_t end = std::numeric_limits<std::size_t>::max());
    /// Paints a prepared list whole, as `Paint` does, and keeps the backdrop and that many runs at the start of it
    /// in the cache, with the pixels that they came out with.
    void PaintAndCache(const DrawList& list, std::size_t runs, const Letterbox& letterbox,
                       const Screen::Backdrop& backdrop);

    /// Paints the areas of the cache that the plan fills anew, with the backdrop and that many runs, where the frame
    /// goes, and reads them back into the cache; the rest of the cache stays as it was.
    void Refill(const DrawList& list, std::size_t runs, std::span<const PixelArea> areas, const Letterbox& letterbox,
                const Screen::Backdrop& backdrop);

    /// Keeps the tiles of the window in which these runs of a prepared list are opaque at every pixel: there nothing
    /// under them shows.
    void FillCover(const DrawList& list, std::span<const std::size_t> runs, const Letterbox& letterbox);
    /// The tiles that the cover filled last hides; nothing before the first.
    const std::optional<Damage>& Cover() const { return opaque; }
    /// The parts of the damage that the last painting of a plan's job painted from a plain opaque quad up, which held
    /// them.
    std::span<const PixelArea> HeldByQuads() const { return heldByQuads; }

private:
    /// Marks the pixels of the window that the triangle paints opaque.
    void AddOpaquePixels(std::span<const SDL_Vertex, 3> corners, const Texture* texture, Pixels window);
    /// Clears the window, or the area that the renderer is clipped to, to the backdrop.
    void PaintBackdrop(const Letterbox& letterbox, const Screen::Backdrop& backdrop, const SDL_Rect* area);
    void PaintBars(Sprite picture);
    /// The runs from `first` on, or only the runs before `end`.
    void GatherAll(const DrawList& list, const Letterbox& letterbox, std::size_t first = 0,
                   std::size_t end = std::numeric_limits<std::size_t>::max());
    void PaintGathered(const DrawList& list);
    void Gather(const DrawList& list, const DrawList::Run& run, const Letterbox& letterbox);
    /// A part of an area to paint, and the first run painted in it: those before it are hidden there.
    struct AreaPart {
        PixelArea area;
        std::optional<std::size_t> heldBy;
    };
    /// The areas, each cut where a plain opaque quad among the runs before `end` holds a part of it.
    std::vector<AreaPart> PartsOf(const DrawList& list, const Letterbox& letterbox, std::span<const PixelArea> areas,
                                  std::size_t end) const;
    Rect CoordinatesOf(const Picture* picture) const;
    /// Nothing for plain colours, and for a sheet whose texture is not made yet, which is painted in plain colours.
    const Texture* SheetTexture(int sheet) const;
    SDL_Texture* TextureOf(int sheet) const;

    const Canvas& canvas;
    SpriteTextures sprites;
    GlyphTexture glyphs;
    Sprite barsPicture;
    Texture barsTexture;
    Texture cache;
    bool sharp = false;
    OpaqueTexels opaqueTexels;
    /// Where the cover is opaque, and which cover of the plan it is.
    std::optional<Damage> opaque;
    /// For each pixel of the window, while a cover is filled, whether a triangle of it that holds the pixel's middle
    /// paints it opaque. Kept for its memory.
    std::vector<std::uint8_t> opaquePixels;
    /// A pixel whose middle lies on one edge of a triangle of the cover that would paint it opaque. Only one of two
    /// triangles on either side of the same edge paints it, and that edge may be left out by the rule.
    struct EdgeClaim {
        std::size_t pixel = 0;
        /// The ends of the edge, the lower first.
        std::array<float, 4> edge{};
        /// On which side of the edge, from its first end, the triangle lies.
        bool onLeft = false;

        auto operator<=>(const EdgeClaim&) const = default;
    };
    /// Kept for its memory.
    std::vector<EdgeClaim> edgeClaims;
    int coverGeneration = 0;
    /// For each batch; kept for their memory.
    std::vector<std::vector<SDL_Vertex>> gathered;
    /// For each batch, the run of each of its gathered triangles.
    std::vector<std::vector<std::size_t>> gatheredRuns;
    /// The triangles of a batch that reach into an area; kept for its memory.
    std::vector<SDL_Vertex> picked;
    std::vector<PixelArea> heldByQuads;
};

} // namespace palq
