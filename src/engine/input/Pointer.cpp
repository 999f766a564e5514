/*
 * Finds what lies under a screen point by going through the listed pickables afresh on each query;
 * the only state kept between calls is whether widgets are ignored. A query gathers candidates,
 * each with its camera and its area on the screen, and then keeps the frontmost one that holds the
 * point. What a query leaves out, and whether it does so before or after that search, decides what
 * can shield what. The list of tap targets runs the same search at sample points of each
 * candidate.
 */
#include "engine/input/Pointer.hpp"

#include <algorithm>
#include <optional>
#include <tuple>

#include "engine/input/Pickable.hpp"
#include "engine/input/PointerHandler.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "engine/scene/Scenes.hpp"

namespace palq {
namespace {

Static<bool> widgetsIgnored;

/// Something that can be hit now.
struct Candidate {
    // These point into the scene without owning anything, so a candidate is good only within the
    // query that gathered it.
    Pickable* pickable;
    SceneObject* object;
    const Camera* camera;
    Rect screenArea;

    // Compared from left to right: a camera of depth 1 beats one of depth 0 whatever the layers
    // are. z is negated because a greater z lies further back: z 5 becomes -5, which sorts behind
    // the -2 of z 2.
    auto Order() const {
        const SortKey key = pickable->PickOrder();
        return std::tuple(camera->Depth, key.layer, key.order, key.rank, -key.z);
    }
    bool IsIgnored() const { return widgetsIgnored && pickable->IsWidget() && !object->IsUnder(Scenes::Overlay()); }
};

/// Sorts as the objects do in a walk of all scenes.
std::vector<int> TreePlace(const SceneObject& object) {
    // Collects sibling indices upwards, ends with the root's place and turns the list round, so
    // that vectors compare from the root down. Index 2 below a sole ancestor of index 0, under the
    // root at place 1, gives {1, 0, 2}. A parent's list is the start of its child's and so sorts
    // before it.
    std::vector<int> place{object.SiblingIndex()};
    for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
        place.push_back(above->SiblingIndex());
    }
    const auto roots = Scenes::Roots();
    const auto root = std::ranges::find_if(roots, [&](const auto& scene) { return object.IsUnder(*scene); });
    place.push_back(static_cast<int>(root - roots.begin()));
    std::ranges::reverse(place);
    return place;
}

bool IsBehind(const Candidate& one, const Candidate& other) {
    const auto order = one.Order() <=> other.Order();
    // On equal order the later one in the tree is in front. The tree is walked only for such ties.
    return order != 0 ? order < 0 : TreePlace(*one.object) < TreePlace(*other.object);
}

std::vector<Candidate> Candidates() {
    std::vector<Candidate> candidates;
    for (Pickable* pickable : Pickable::Listed()) {
        SceneObject& object = pickable->AsComponent().Object();
        if (!object.OwnClock().running || !pickable->StopsPointer()) {
            continue;
        }
        const Rect area = pickable->PickArea();
        if (const Ref<Camera> camera = Camera::Of(object); camera && camera->IsLive() && !area.IsEmpty()) {
            // What lies off the screen stays in the list with an empty area, which TapTargets
            // checks for.
            const Rect onScreen = Transformed(camera->WorldToScreenMatrix(), area).Intersection(Screen::Area());
            candidates.push_back({pickable, &object, camera.Get(), onScreen});
        }
    }
    return candidates;
}

std::optional<Candidate> Frontmost(const std::vector<Candidate>& candidates, Vec2 point) {
    std::optional<Candidate> front;
    for (const Candidate& candidate : candidates) {
        // The rectangle on the screen is tested before the exact shape, and the order last, as a
        // tie there means walking the tree.
        if (candidate.screenArea.Contains(point) &&
            candidate.pickable->Overlaps(candidate.camera->ScreenToWorld(point)) &&
            (!front || IsBehind(*front, candidate))) {
            front = candidate;
        }
    }
    return front;
}

/// A point of `candidate` at which a tap goes to `target`; its middle if that will do.
std::optional<Vec2> FindOpening(const std::vector<Candidate>& candidates, const Candidate& candidate,
                                const Ref<SceneObject>& target) {
    // Shares of the area's width and height, the middle first. Across an area from x 100 to 200
    // they give 150, 130, 170, 105 and 195, so 25 points are tried at most.
    constexpr std::array kShares{0.5f, 0.3f, 0.7f, 0.05f, 0.95f};
    for (const float y : kShares) {
        for (const float x : kShares) {
            const Vec2 point = candidate.screenArea.min + candidate.screenArea.Size() * Vec2(x, y);
            const std::optional<Candidate> front = Frontmost(candidates, point);
            // Compares the objects that would hear the tap, not the candidates: a label in front
            // of its own button does not block it.
            if (front && PointerHandler::Nearest(front->object) == target) {
                return point;
            }
        }
    }
    return std::nullopt;
}

} // namespace

Ref<SceneObject> Pointer::Pick(Vec2 screenPoint) {
    const std::optional<Candidate> front = Frontmost(Candidates(), screenPoint);
    return front ? front->object : nullptr;
}

Ref<SceneObject> Pointer::PickWidget(Vec2 screenPoint) {
    std::vector<Candidate> widgets = Candidates();
    // Taken out before the search, so that a collider in front cannot hide a widget.
    std::erase_if(widgets, [](const Candidate& candidate) { return !candidate.pickable->IsWidget(); });
    const std::optional<Candidate> front = Frontmost(widgets, screenPoint);
    return front ? front->object : nullptr;
}

Ref<SceneObject> Pointer::Reach(Vec2 screenPoint) {
    const std::optional<Candidate> front = Frontmost(Candidates(), screenPoint);
    // Tested after the search: an ignored widget in front yields nothing, rather than what is
    // behind it.
    return front && !front->IsIgnored() ? front->object : nullptr;
}

std::vector<TapTarget> Pointer::TapTargets() {
    const std::vector<Candidate> candidates = Candidates();
    std::vector<TapTarget> targets;
    for (const Candidate& candidate : candidates) {
        const Ref<SceneObject> target = PointerHandler::Nearest(candidate.object);
        // Nearest is asked without a test, so a handler that refuses taps drops the candidate
        // instead of passing it on to a parent. A target hit through several candidates is listed
        // once, at the first that has an opening.
        if (!target || candidate.screenArea.IsEmpty() || candidate.IsIgnored() ||
            !PointerHandler::IsOn(*target, &PointerHandler::TakesTaps) ||
            std::ranges::count(targets, target, &TapTarget::object) > 0) {
            continue;
        }
        if (const std::optional<Vec2> point = FindOpening(candidates, candidate, target)) {
            targets.push_back({target->Name(), *point, target, candidate.pickable->IsWidget()});
        }
    }
    std::ranges::sort(targets, {}, [](const TapTarget& target) { return TreePlace(*target.object); });
    return targets;
}

void Pointer::SetWidgetsIgnored(bool ignored) {
    widgetsIgnored = ignored;
}

bool Pointer::AreWidgetsIgnored() {
    return widgetsIgnored;
}

} // namespace palq
