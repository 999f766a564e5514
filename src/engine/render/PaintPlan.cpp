#include "engine/render/PaintPlan.hpp"

namespace palq {
namespace {

Rect BoundsOf(const DrawList& list, const DrawList::Run& run) {
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const DrawList::ScreenVertex& vertex : list.Vertices().subspan(run.firstVertex, run.vertexCount)) {
        bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
    }
    return bounds;
}

/// An area of the screen, on the window's tiles.
void AddOnWindow(Damage& damage, const Letterbox& letterbox, const Rect& area) {
    const Vec2 a = letterbox.ToWindow(area.min);
    const Vec2 b = letterbox.ToWindow(area.max);
    damage.Add({glm::min(a, b), glm::max(a, b)});
}

} // namespace

PaintPlan::Job PaintPlan::Plan(const DrawList& list, const Setting& setting, int age) {
    const Letterbox& letterbox = setting.letterbox;
    planned = setting;
    filling.reset();
    changed = Damage(Pixels(letterbox.WindowSize()));
    plannedAges.assign(list.Runs().size(), 0);
    if (shown != setting) {
        changed.AddWhole();
    } else {
        const ListChanges changes = CompareLists(shownList, list);
        for (const Rect& area : changes.areas) {
            AddOnWindow(changed, letterbox, area);
        }
        for (std::size_t run = 0; run < plannedAges.size(); ++run) {
            if (const std::optional<std::size_t> before = changes.runsBefore[run];
                before && *before < shownAges.size()) {
                plannedAges[run] = shownAges[*before] + 1;
            }
        }
    }
    Job job{changed};
    if (changed.IsEmpty()) {
        return job;
    }
    if (age <= 0 || static_cast<std::size_t>(age - 1) > history.size()) {
        job.damage.AddWhole();
    }
    for (std::size_t behind = 0; behind + 1 < static_cast<std::size_t>(age) && behind < history.size(); ++behind) {
        job.damage.Add(history[behind]);
    }
    if (shown == setting) {
        PlanCache(list, setting, job);
    }
    return job;
}

// A cache is kept while its holes are small, and one is filled anew once more of the start of the list has stayed
// the same for a while, as it does under a glow or a few pieces that move.
void PaintPlan::PlanCache(const DrawList& list, const Setting& setting, Job& job) {
    if (cache && cache->setting == setting) {
        const CacheFit fit = FitCache(cache->list, cache->runs, list);
        Damage holes(job.damage.WindowSize());
        for (const Rect& hole : fit.holes) {
            AddOnWindow(holes, setting.letterbox, hole);
        }
        if (fit.runs && holes.Share() <= kMostHoles) {
            job.cachedRuns = *fit.runs;
            job.holes = std::move(holes);
        }
    }
    if (job.cachedRuns == 0) {
        cache.reset();
    }
    const std::size_t steady = SteadyStart(list, setting.letterbox);
    if (steady <= job.cachedRuns) {
        return;
    }
    filling = Cache{setting, list, steady};
    job.fillsCache = true;
    job.cachedRuns = steady;
    job.holes = Damage(job.damage.WindowSize());
}

// A run that changes in every frame is better painted over the cache than in a hole of it, so the cache ends with a
// run that stayed the same.
std::size_t PaintPlan::SteadyStart(const DrawList& list, const Letterbox& letterbox) const {
    Damage holes(Pixels(letterbox.WindowSize()));
    std::size_t end = list.Runs().size();
    for (std::size_t run = 0; run < end; ++run) {
        if (plannedAges[run] < kSteadyFrames) {
            AddOnWindow(holes, letterbox, BoundsOf(list, list.Runs()[run]));
            if (holes.Share() > kMostHolesMade) {
                end = run;
            }
        }
    }
    while (end > 0 && plannedAges[end - 1] < kSteadyFrames) {
        --end;
    }
    return end;
}

void PaintPlan::Shown(DrawList& list) {
    shown = planned;
    std::swap(list, shownList);
    shownAges = plannedAges;
    history.push_front(changed);
    if (history.size() > kKeptFrames) {
        history.pop_back();
    }
    if (filling) {
        cache = std::move(filling);
        filling.reset();
    }
}

} // namespace palq
