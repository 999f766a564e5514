#include "engine/render/PaintPlan.hpp"

namespace palq {
namespace {

std::span<const DrawList::ScreenVertex> VerticesOf(const DrawList& list, const DrawList::Run& run) {
    return list.Vertices().subspan(run.firstVertex, run.vertexCount);
}

/// How many runs at the start of both lists are the same.
std::size_t CommonStart(const DrawList& a, const DrawList& b) {
    const std::size_t most = std::min(a.Runs().size(), b.Runs().size());
    std::size_t same = 0;
    while (same < most && a.Runs()[same].picture == b.Runs()[same].picture &&
           std::ranges::equal(VerticesOf(a, a.Runs()[same]), VerticesOf(b, b.Runs()[same]))) {
        ++same;
    }
    return same;
}

} // namespace

bool PaintPlan::Cache::Holds(const DrawList& list, const Setting& now) const {
    if (now != setting || list.Runs().size() < pictures.size()) {
        return false;
    }
    std::size_t first = 0;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const DrawList::Run& run = list.Runs()[index];
        if (run.picture != pictures[index] || run.vertexCount != vertexCounts[index] ||
            !std::ranges::equal(VerticesOf(list, run), std::span(vertices).subspan(first, vertexCounts[index]))) {
            return false;
        }
        first += vertexCounts[index];
    }
    return true;
}

PaintPlan::Job PaintPlan::Plan(const DrawList& list, const Setting& setting, int age) {
    const Letterbox& letterbox = setting.letterbox;
    planned = setting;
    filling.reset();
    changed = Damage(Pixels(letterbox.WindowSize()));
    if (shown != setting) {
        changed.AddWhole();
        steadyRuns.clear();
    } else {
        for (const Rect& area : ChangedAreas(shownList, list)) {
            const Vec2 a = letterbox.ToWindow(area.min);
            const Vec2 b = letterbox.ToWindow(area.max);
            changed.Add({glm::min(a, b), glm::max(a, b)});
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
        job.cachedRuns = PlanCache(list, setting, job.fillsCache);
    }
    return job;
}

// A cache that no longer holds the start of the list is dropped, and one is filled anew once the start has stayed the
// same for a while, as it does under a glow or a few pieces that move.
std::size_t PaintPlan::PlanCache(const DrawList& list, const Setting& setting, bool& fills) {
    steadyRuns.push_front(CommonStart(shownList, list));
    if (steadyRuns.size() > kSteadyFrames) {
        steadyRuns.pop_back();
    }
    if (cache && cache->Holds(list, setting)) {
        return cache->pictures.size();
    }
    cache.reset();
    const std::size_t steady = std::ranges::min(steadyRuns);
    if (steadyRuns.size() < kSteadyFrames || steady == 0) {
        return 0;
    }
    Cache made{setting, {}, {}, {}};
    for (const DrawList::Run& run : list.Runs().first(steady)) {
        made.pictures.push_back(run.picture);
        made.vertexCounts.push_back(run.vertexCount);
        const auto vertices = VerticesOf(list, run);
        made.vertices.insert(made.vertices.end(), vertices.begin(), vertices.end());
    }
    filling = std::move(made);
    fills = true;
    return steady;
}

void PaintPlan::Shown(DrawList& list) {
    shown = planned;
    std::swap(list, shownList);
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
