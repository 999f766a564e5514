#include "engine/render/PaintPlan.hpp"

namespace palq {
namespace {

/// The share of the window that an area of the screen covers.
float ShareOf(const Letterbox& letterbox, const Rect& area) {
    const Vec2 window = letterbox.WindowSize();
    const Vec2 a = glm::clamp(letterbox.ToWindow(area.min), Vec2(0), window);
    const Vec2 b = glm::clamp(letterbox.ToWindow(area.max), Vec2(0), window);
    return std::abs((b.x - a.x) * (b.y - a.y)) / std::max(window.x * window.y, 1.0f);
}

/// An area of the screen, on the window's tiles.
void AddOnWindow(Damage& damage, const Letterbox& letterbox, const Rect& area) {
    const Vec2 a = letterbox.ToWindow(area.min);
    const Vec2 b = letterbox.ToWindow(area.max);
    damage.Add({glm::min(a, b), glm::max(a, b)});
}

/// Each triangle of the run, on the window's tiles: a run of small pieces far apart covers little of its bounds.
void AddRunOnWindow(Damage& damage, const Letterbox& letterbox, const DrawList& list, const DrawList::Run& run) {
    const auto vertices = list.Vertices().subspan(run.firstVertex, run.vertexCount);
    for (std::size_t first = 0; first + DrawList::kTriangle <= vertices.size(); first += DrawList::kTriangle) {
        const Vec2 a = vertices[first].position;
        const Vec2 b = vertices[first + 1].position;
        const Vec2 c = vertices[first + 2].position;
        AddOnWindow(damage, letterbox, {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))});
    }
}

/// Whether the run's triangles cover more than that share of the window.
bool CoversMore(const Letterbox& letterbox, const DrawList& list, const DrawList::Run& run, float share) {
    if (ShareOf(letterbox, DrawList::ScreenBounds(list.Vertices().subspan(run.firstVertex, run.vertexCount))) <=
        share) {
        return false;
    }
    Damage covered(Pixels(letterbox.WindowSize()));
    AddRunOnWindow(covered, letterbox, list, run);
    return covered.Share() > share;
}

} // namespace

PaintPlan::Job PaintPlan::Plan(const DrawList& list, const Setting& setting, int age) {
    const Pixels window(setting.letterbox.WindowSize());
    planned = setting;
    filling.reset();
    plannedAges.assign(list.Runs().size(), 0);
    plannedInCover.assign(list.Runs().size(), false);
    plannedCover.reset();
    bool fillsCover = false;
    std::size_t large = 0;
    if (shown != setting) {
        changed = Change{Damage(window), Damage(window), 0};
        changed->all.AddWhole();
        cover.reset();
    } else {
        const ListChanges changes = comparer.Compare(shownList, list);
        for (std::size_t run = 0; run < plannedAges.size(); ++run) {
            if (const std::optional<std::size_t> before = changes.runsBefore[run];
                before && *before < shownAges.size()) {
                plannedAges[run] = shownAges[*before] + 1;
            }
        }
        large = LastLargeChange(list, setting.letterbox);
        fillsCover = PlanCover(list, changes, large);
        changed = ChangeOf(list, changes, setting.letterbox);
    }
    Job job(changed->all);
    if (changed->all.IsEmpty()) {
        return job;
    }
    if (age <= 0 || static_cast<std::size_t>(age - 1) > history.size()) {
        job.damage.AddWhole();
    }
    // A frame of another size lies behind one that was painted whole, where this stops.
    for (std::size_t behind = 0;
         behind + 1 < static_cast<std::size_t>(age) && behind < history.size() && !job.damage.IsWhole(); ++behind) {
        job.damage.Add(history[behind].all);
    }
    if (shown == setting) {
        PlanCache(list, setting, large, job);
    }
    if (plannedCover) {
        job.coverGeneration = plannedCover->generation;
        job.underCover = UnderCover(job.damage, age);
        for (std::size_t run = 0; fillsCover && run < plannedInCover.size(); ++run) {
            if (plannedInCover[run]) {
                job.coverRuns.push_back(run);
            }
        }
    }
    return job;
}

// A cache is kept while its holes are small, and one is filled anew once more of the start of the list has stayed
// the same for a while, as it does under a glow or a few pieces that move. A cache that takes the place of one of the
// same setting is painted only where the two differ: in the holes of the last one, and where the runs lie that one of
// them holds and the other not, as when a reel stops, or all begin to turn over a cache that held them at rest.
void PaintPlan::PlanCache(const DrawList& list, const Setting& setting, std::size_t large, Job& job) {
    std::optional<Damage> lastHoles;
    std::size_t lastRuns = 0;
    if (cache && cache->setting == setting) {
        const CacheFit fit = comparer.Fit(cache->list, cache->runs, list);
        Damage holes(job.damage.WindowSize());
        for (const Rect& hole : fit.holes) {
            AddOnWindow(holes, setting.letterbox, hole);
        }
        if (fit.runs) {
            lastRuns = *fit.runs;
            lastHoles = holes;
        }
        if (fit.runs && holes.Share() <= kMostHoles) {
            job.cachedRuns = *fit.runs;
            job.holes = std::move(holes);
        }
    }
    if (job.cachedRuns == 0) {
        cache.reset();
    }
    const std::size_t steady = SteadyStart(list, setting.letterbox, large);
    if (steady <= job.cachedRuns) {
        return;
    }
    filling = Cache{setting, list, steady};
    job.fillsCache = true;
    job.refill = Damage(job.damage.WindowSize());
    if (lastHoles) {
        job.refill = *std::move(lastHoles);
        for (std::size_t run = std::min(steady, lastRuns); run < std::max(steady, lastRuns); ++run) {
            AddRunOnWindow(job.refill, setting.letterbox, list, list.Runs()[run]);
        }
    } else {
        job.refill.AddWhole();
    }
    job.cachedRuns = steady;
    job.holes = Damage(job.damage.WindowSize());
}

// Small things that change are holes of the cache only under one that changes much of the window, where the cache
// spares most; elsewhere the damage lies in the holes, and the cache ends before the first of them, as the start of
// the list that stayed the same. A run that changes in every frame is better painted over the cache than in a hole of
// it, so the cache ends with a run that stayed the same.
std::size_t PaintPlan::SteadyStart(const DrawList& list, const Letterbox& letterbox, std::size_t large) const {
    Damage holes(Pixels(letterbox.WindowSize()));
    std::size_t end = list.Runs().size();
    for (std::size_t run = 0; run < end; ++run) {
        if (plannedAges[run] < kSteadyFrames) {
            AddRunOnWindow(holes, letterbox, list, list.Runs()[run]);
            if (large == 0 || run + 1 >= large || holes.Share() > kMostHolesMade) {
                end = run;
            }
        }
    }
    while (end > 0 && plannedAges[end - 1] < kSteadyFrames) {
        --end;
    }
    return end;
}

// Past the last run that changed over much of the window; 0 for none.
std::size_t PaintPlan::LastLargeChange(const DrawList& list, const Letterbox& letterbox) const {
    std::size_t over = list.Runs().size();
    while (over > 0 && (plannedAges[over - 1] >= kSteadyFrames ||
                        !CoversMore(letterbox, list, list.Runs()[over - 1], kMostHolesMade))) {
        --over;
    }
    return over;
}

// The runs that stayed the same over the last that changes much of the window; those that change among them still
// show wherever they reach.
bool PaintPlan::PlanCover(const DrawList& list, const ListChanges& changes, std::size_t over) {
    const std::size_t runs = list.Runs().size();
    if (cover) {
        std::size_t found = 0;
        for (std::size_t run = 0; run < runs; ++run) {
            const std::optional<std::size_t> before = changes.runsBefore[run];
            if (before && *before < shownInCover.size() && shownInCover[*before]) {
                plannedInCover[run] = true;
                ++found;
            }
        }
        if (found == cover->runs) {
            plannedCover = cover;
            return false;
        }
        plannedInCover.assign(runs, false);
    }
    std::size_t chosen = 0;
    for (std::size_t run = over; over > 0 && run < runs; ++run) {
        if (plannedAges[run] >= kSteadyFrames) {
            plannedInCover[run] = true;
            ++chosen;
        }
    }
    if (chosen == 0) {
        return false;
    }
    plannedCover = Cover{chosen, ++coverGenerations};
    return true;
}

// A triangle under the first run of the cover, in either list, changes only what lies under the cover.
PaintPlan::Change PaintPlan::ChangeOf(const DrawList& list, const ListChanges& changes,
                                      const Letterbox& letterbox) const {
    const Pixels window(letterbox.WindowSize());
    std::size_t firstNow = list.Runs().size();
    std::size_t firstBefore = shownList.Runs().size();
    for (std::size_t run = 0; plannedCover && run < plannedInCover.size(); ++run) {
        if (plannedInCover[run]) {
            firstNow = std::min(firstNow, run);
            firstBefore = std::min(firstBefore, changes.runsBefore[run].value_or(firstBefore));
        }
    }
    Damage above(window);
    Damage under(window);
    for (const ChangedArea& area : changes.areas) {
        const bool isUnder = plannedCover && area.run < (area.before ? firstBefore : firstNow);
        AddOnWindow(isUnder ? under : above, letterbox, area.area);
    }
    Damage onlyUnder = under.Without(above);
    Change change{std::move(above), std::move(onlyUnder), plannedCover ? plannedCover->generation : 0};
    change.all.Add(under);
    return change;
}

Damage PaintPlan::UnderCover(const Damage& damage, int age) const {
    if (!plannedCover || damage.IsWhole()) {
        return Damage(damage.WindowSize());
    }
    Damage elsewhere = changed->all.Without(changed->underCover);
    for (std::size_t behind = 0; behind + 1 < static_cast<std::size_t>(age) && behind < history.size(); ++behind) {
        const Change& before = history[behind];
        elsewhere.Add(before.coverGeneration == plannedCover->generation ? before.all.Without(before.underCover)
                                                                         : before.all);
    }
    return damage.Without(elsewhere);
}

void PaintPlan::Shown(DrawList& list) {
    shown = planned;
    std::swap(list, shownList);
    shownAges = plannedAges;
    shownInCover = plannedInCover;
    cover = plannedCover;
    // The oldest frame's memory is used again for the newest.
    if (history.size() == kKeptFrames) {
        Change newest = std::move(history.back());
        history.pop_back();
        newest = changed.value();
        history.push_front(std::move(newest));
    } else {
        history.push_front(changed.value());
    }
    if (filling) {
        cache = std::move(filling);
        filling.reset();
    }
}

} // namespace palq
