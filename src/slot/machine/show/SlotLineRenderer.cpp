/*
 * Holds what the pay line renderers share, namely finding the line's points, flashing and burning,
 * and the solid variant, which draws a band with an optional halo. A variant's Create calls the
 * base one first, because LinePoints reads the references stored there. Flashing and burning know
 * nothing of bands or sprites: they work through ElementCount, SetElementAlpha and SetLineVisible,
 * which the variants supply. A flash is a tween on the object, and a burn is a routine held in
 * burning.
 */
#include "slot/machine/show/SlotLineRenderer.hpp"

#include <numbers>

#include "slot/machine/lines/LineBehavior.hpp"
#include "slot/machine/lines/LineButtonBehavior.hpp"
#include "slot/machine/reels/RayCaster.hpp"
#include "toolkit/tween/SimpleTween.hpp"

namespace palq::slot {
namespace {

constexpr int kLargestAddOrder = 10;
constexpr float kBurnStep = 0.07f;
constexpr int kBurnSteps = 15;

} // namespace

using toolkit::SimpleTween;

// One counter serves all callers: the first gets 1, the tenth 10, the eleventh 0 and the twelfth 1
// again, so lines made one after another differ in order.
int SlotLineRenderer::GetNextAddSortingOrder() {
    AddSortingOrder = AddSortingOrder < kLargestAddOrder ? AddSortingOrder + 1 : 0;
    return AddSortingOrder;
}

// Without a line there are no ray casters and no creator, and LinePoints then returns an empty
// list.
void SlotLineRenderer::Create(Ref<LinesController> lines, Ref<LineBehavior> line) {
    linesController = std::move(lines);
    lineBehavior = std::move(line);
    rayCasters = lineBehavior ? lineBehavior->rayCasters : std::vector<Ref<RayCaster>>();
    lineCreator = lineBehavior ? lineBehavior->Object().Get<LineCreator>() : nullptr;
}

std::vector<Vec3> SlotLineRenderer::LinePoints() const {
    std::vector<Vec3> points;
    // The handles count only if the creator is enabled and has at least two, since a single point
    // makes no line. They are kept in the creator's local space and so need converting.
    if (lineCreator && lineCreator->IsEnabled() && lineCreator->HandlesCount() > 1) {
        for (const Vec3 handle : lineCreator->handlesPositions) {
            points.push_back(lineCreator->Object().LocalToWorld(handle));
        }
        return points;
    }
    for (const Ref<RayCaster>& rayCaster : rayCasters) {
        if (rayCaster) {
            points.push_back(rayCaster->Object().Position());
        }
    }
    return points;
}

bool SlotLineRenderer::LineSelected() const {
    return lineBehavior && lineBehavior->IsSelected();
}

void SlotLineRenderer::OnDestroy() {
    // The flashing tween is cycled, so it does not end by itself, and its update calls into this
    // component.
    SimpleTween::Cancel(Object(), false);
}

// Cancels first in both cases, so that a repeated call does not leave two tweens writing the same
// alphas.
void SlotLineRenderer::LineFlashing(bool flashing) {
    constexpr float kPeriod = 1;
    SimpleTween::Cancel(Object(), false);
    if (!flashing) {
        // A flash can be cut off at any alpha, so each element is put back to its full one.
        for (int index = 0; index < ElementCount(); ++index) {
            SetElementAlpha(index, 1);
        }
        return;
    }
    SimpleTween::Value(Object(), 0, 2 * std::numbers::pi_v<float>, kPeriod)
        .SetCycled()
        .SetOnUpdate({this, [this](float v) {
                          for (int index = 0; index < ElementCount(); ++index) {
                              // The multiplier is 1 at v = 0, 0.5 at a quarter turn, 0 at half a
                              // turn and 1 again at the full turn, so the cycles join without a
                              // jump.
                              SetElementAlpha(index, (std::cos(v) + 1) / 2);
                          }
                      }});
}

void SlotLineRenderer::LineBurn(bool burn, float burnDelay, Callback<> completeCallBack) {
    burnCancel = !burn;
    burning.Stop();
    SetLineVisible(false);
    if (burn) {
        burning = StartRoutine(SolidBurn(burnDelay, std::move(completeCallBack)));
    }
}

Routine SlotLineRenderer::SolidBurn(float burnDelay, Callback<> completeCallBack) {
    co_await Seconds(burnDelay);
    SetLineVisible(true);
    // At most 15 waits of 0.07 seconds, 1.05 in all. The short waits let a cancel or a lost
    // selection end the show within one step.
    for (int step = 0; step < kBurnSteps && !burnCancel && LineSelected(); ++step) {
        co_await Seconds(kBurnStep);
    }
    SetLineVisible(false);
    completeCallBack();
}

void SolidLineRenderer::Create(Ref<LinesController> lines, Ref<LineBehavior> line) {
    constexpr float kHaloWidening = 0.1f;
    constexpr float kHaloAlpha = 0.3f;
    SlotLineRenderer::Create(std::move(lines), std::move(line));
    const std::vector<Vec3> points = LinePoints();
    lineRenderer = Object().Get<LineRenderer>();
    if (!lineRenderer) {
        lineRenderer = Object().Add<LineRenderer>();
    }
    lineRenderer->Blend = material;
    lineRenderer->StartWidth = lineRenderer->EndWidth = width;
    if (useBehColor && lineBehavior) {
        lineRenderer->StartColor = lineRenderer->EndColor = lineBehavior->lineInfoColor;
    }
    lineRenderer->SortingOrder = sortingOrder + GetNextAddSortingOrder();
    lineRenderer->SortingLayer = sortingLayerID;
    lineRenderer->Points = points;
    rend = {lineRenderer};
    if (addLineRenderer) {
        addLineRenderer->Blend = material;
        addLineRenderer->Points = points;
        addLineRenderer->StartWidth = addLineRenderer->EndWidth = width + kHaloWidening;
        // Read after the info colour is set, so the halo takes the line's hue; its alpha is
        // replaced by 0.3, not multiplied.
        Color halo = lineRenderer->StartColor;
        halo.a = kHaloAlpha;
        addLineRenderer->StartColor = addLineRenderer->EndColor = halo;
        addLineRenderer->SortingOrder = lineRenderer->SortingOrder - 1;
        addLineRenderer->SortingLayer = sortingLayerID;
        rend.push_back(addLineRenderer);
    }
    colors.clear();
    // Recorded once both bands have their final colours, as SetElementAlpha scales from these
    // values.
    for (const Ref<LineRenderer>& band : rend) {
        colors.emplace_back(band->StartColor, band->EndColor);
    }
    SetLineVisible(false);
}

// Switches the bands and not their objects: the main band shares its object with this component,
// so deactivating that would reach beyond the band.
void SolidLineRenderer::SetLineVisible(bool shown) {
    visible = shown;
    for (const Ref<LineRenderer>& band : rend) {
        band->SetEnabled(shown);
    }
}

// The given order replaces the one from Create, added step included; the halo stays one below the
// line.
void SolidLineRenderer::SetLineRenderOrder(int order) {
    if (lineRenderer) {
        lineRenderer->SortingOrder = order;
    }
    if (addLineRenderer) {
        addLineRenderer->SortingOrder = order - 1;
    }
}

void SolidLineRenderer::SetElementAlpha(int index, float multiplier) {
    auto [start, end] = colors.at(index);
    start.a *= multiplier;
    end.a *= multiplier;
    rend.at(index)->StartColor = start;
    rend.at(index)->EndColor = end;
}

} // namespace palq::slot
