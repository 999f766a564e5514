#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/render/Damage.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/Letterbox.hpp"
#include "engine/render/Screen.hpp"

namespace palq {

/// Decides for each frame what of a window to paint: nothing when it would look as the last one shown, the whole
/// window when anything but the list has changed, and otherwise only where the list has. A back buffer that holds an
/// older frame than the last gets what changed since that one too.
///
/// The runs at the start of a list that have stayed the same for a while (the backdrop, the board, the frame of the
/// HUD) are painted once on a cache, which the damaged areas are then copied from before the rest is painted over them.
/// A few small things that move among them (a windmill on the map under a popup) leave holes in the cache, where the
/// damaged areas are painted from the backdrop up instead.
///
/// Runs that have stayed the same for a while over one that changes much of the window (a popup over rays that turn)
/// make a cover: a mask of the window's tiles where they are opaque at every pixel, made once, where what changes under
/// them does not show.
class PaintPlan {
public:
    /// All but the list that decides what a frame looks like.
    struct Setting {
        Letterbox letterbox;
        Screen::Backdrop backdrop;
        int textureRevision = 0;

        bool operator==(const Setting&) const = default;
    };

    /// Each of its damages is of the window's size.
    struct Job {
        /// To paint that damage, with nothing cached, refilled, hidden or held.
        explicit Job(const Damage& toPaint)
            : damage(toPaint),
              refill(toPaint.WindowSize()),
              holes(toPaint.WindowSize()),
              underCover(toPaint.WindowSize()) {}

        /// Empty when there is nothing to paint.
        Damage damage;
        /// The runs at the start of the list that the cache holds, which are copied from it; 0 when it is not used.
        std::size_t cachedRuns = 0;
        /// The cache is to be painted with them first.
        bool fillsCache = false;
        /// Where the cache is painted when it is filled: all of it for a new one, and where the runs that it holds
        /// differ from those of the last one for one that takes the place of a cache of the same setting.
        Damage refill;
        /// Where the cache does not hold the start of this list: the damage there is painted from the backdrop up.
        Damage holes;
        /// Of the damage, the tiles that only changed under the cover since the back buffer's frame: they are left
        /// alone where it is opaque.
        Damage underCover;
        /// The runs of the list that the cover's mask is made from, when it is to be made first.
        std::vector<std::size_t> coverRuns;
        /// Which cover the damage under it is told for.
        int coverGeneration = 0;
    };

    /// What to paint of the list over a back buffer that holds the frame shown `age` frames ago, where 0 is a back
    /// buffer of which nothing is known.
    Job Plan(const DrawList& list, const Setting& setting, int age);
    /// The list that was last planned has been shown. It is kept, and `list` gets the one before, for its memory.
    void Shown(DrawList& list);
    /// The window has lost its picture.
    void Forget() { shown.reset(); }

    /// Where the frame that was last planned differs from the one shown before it. Throws before the first plan.
    const Damage& Changed() const { return changed.value().all; }

private:
    /// As many frames as a back buffer is likely to be behind.
    static constexpr std::size_t kKeptFrames = 4;
    /// The frames for which the start of the list must stay the same before it is cached.
    static constexpr std::size_t kSteadyFrames = 8;
    /// The most of the window that the holes of a new cache may take, and that those of a cache may grow to before it
    /// is made again. A run that changes over more than the first is what a cover is made over.
    static constexpr float kMostHolesMade = 0.125f;
    static constexpr float kMostHoles = 0.25f;

    /// A list whose first runs the cache was painted with.
    struct Cache {
        Setting setting;
        DrawList list;
        std::size_t runs = 0;
    };

    /// Where a frame differed from the one before it, and of that where only what lay under the cover changed.
    struct Change {
        Damage all;
        Damage underCover;
        int coverGeneration = 0;
    };

    /// How many runs the cover's mask was made from, and which it was; each has its own generation, from 1 up.
    struct Cover {
        std::size_t runs = 0;
        int generation = 0;
    };

    /// `large` is the list's LastLargeChange, as the two below take it too.
    void PlanCache(const DrawList& list, const Setting& setting, std::size_t large, Job& job);
    /// How many runs at the start of the list to cache now: up to the last one that stayed the same in the last frames,
    /// past a few small ones that did not, which are holes of the cache.
    std::size_t SteadyStart(const DrawList& list, const Letterbox& letterbox, std::size_t large) const;
    std::size_t LastLargeChange(const DrawList& list, const Letterbox& letterbox) const;
    /// Keeps the cover while its runs are all there unchanged, or chooses runs for a new one over the run before
    /// `over`; true for a new one.
    bool PlanCover(const DrawList& list, const ListChanges& changes, std::size_t over);
    /// Where the list changed, and of that where only under the cover.
    Change ChangeOf(const DrawList& list, const ListChanges& changes, const Letterbox& letterbox) const;
    /// Of the damage, the tiles that changed only under the cover in this frame and in the older ones it includes.
    Damage UnderCover(const Damage& damage, int age) const;

    ListComparer comparer;
    std::optional<Setting> shown;
    DrawList shownList;
    std::optional<Setting> planned;
    std::optional<Change> changed;
    /// What changed in each of the last frames shown, the newest first.
    std::deque<Change> history;
    /// For each run of the list shown, and of the one planned, in how many frames before it it was the same.
    std::vector<std::size_t> shownAges;
    std::vector<std::size_t> plannedAges;
    std::optional<Cache> cache;
    /// The cache to keep once the frame that fills it has been shown.
    std::optional<Cache> filling;
    std::optional<Cover> cover;
    std::optional<Cover> plannedCover;
    /// Whether each run of the list shown, and of the one planned, is one that the cover's mask was made from.
    std::vector<bool> shownInCover;
    std::vector<bool> plannedInCover;
    int coverGenerations = 0;
};

} // namespace palq
