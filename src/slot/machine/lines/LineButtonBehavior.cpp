/*
 * Keeps the looks of a pay line in step with its selection and shapes its drawn line. The button
 * and the label both change when the line raises ChangeSelectionEvent; the label subscribes on its
 * own, while the button's Refresh is connected by the line. LineCreator turns ray caster positions
 * into editable points, which Display copies to a LineRenderer.
 */
#include "slot/machine/lines/LineButtonBehavior.hpp"

#include "engine/core/Log.hpp"
#include "engine/render/LineRenderer.hpp"
#include "slot/machine/lines/LineBehavior.hpp"
#include "slot/machine/reels/RayCaster.hpp"

namespace palq::slot {

void LineButtonBehavior::Refresh(bool lineSelected) {
    if (spriteRenderer) {
        spriteRenderer->Sprite = lineSelected ? pressedSprite : normalSprite;
    }
}

void LineButtonBehavior::SetSprites(Sprite normal, Sprite pressed) {
    normalSprite = normal;
    pressedSprite = pressed;
    // Shows the normal sprite at once, whatever the line's state; the next Refresh chooses again.
    if (spriteRenderer) {
        spriteRenderer->Sprite = normalSprite;
    }
}

void ChangeTextColor::OnStart() {
    text = Object().Get<ui::Label>();
    textMesh = Object().Get<TextRenderer>();
    line = Object().GetInParents<LineBehavior>();
    SetColor(color1);
    if (line) {
        line->ChangeSelectionEvent.Add({this, &ChangeTextColor::Follow});
        // The line may have been selected before this label subscribed, so the present state is
        // applied once by hand.
        Follow(line->IsSelected());
    }
}

void ChangeTextColor::OnDestroy() {
    if (line) {
        line->ChangeSelectionEvent.Remove({this, &ChangeTextColor::Follow});
    }
}

void ChangeTextColor::SetColor(Color color) const {
    if (text) {
        text->Color = color;
    }
    if (textMesh) {
        textMesh->Color = color;
    }
}

void LineCreator::CreateInitialHandles() {
    // While the flag is set, edited points are kept, even when the component starts. SetInitial
    // clears the flag to build them afresh.
    if (curveCreated) {
        return;
    }
    handlesPositions.clear();
    if (const Ref<LineBehavior> line = Object().Get<LineBehavior>()) {
        for (const Ref<RayCaster>& rayCaster : line->rayCasters) {
            if (rayCaster) {
                handlesPositions.push_back(Object().WorldToLocal(rayCaster->Object().Position()));
            }
        }
    }
    if (extendLine && HandlesCount() >= 2) {
        // Both ends are copied first, because the insert below moves the vector's elements. With
        // points at x = -4, -2, 0, 2 and 4, d is (-4 + 2) / 2 = -1, so the new ends lie at -5 and
        // 5. The first gap sets the reach at both ends.
        const Vec3 first = handlesPositions.front();
        const Vec3 last = handlesPositions.back();
        const float d = (first.x - handlesPositions[1].x) / 2;
        handlesPositions.insert(handlesPositions.begin(), {first.x + d, first.y, first.z});
        handlesPositions.push_back({last.x - d, last.y, last.z});
    }
    curveCreated = true;
}

void LineCreator::SetInitial() {
    curveCreated = false;
    CreateInitialHandles();
}

void LineCreator::AddPoint(int i) {
    Log::Info("Add point: {}", i);
    // The new point goes halfway between i and i + 1, so the last point, which has no successor,
    // gets none.
    if (i >= 0 && i + 1 < HandlesCount()) {
        const Vec3 middle = (handlesPositions[i] + handlesPositions[i + 1]) / 2.0f;
        handlesPositions.insert(handlesPositions.begin() + i + 1, middle);
    }
}

void LineCreator::RemovePoint(int i) {
    Log::Info("Remove point: {}", i);
    if (i >= 0 && i < HandlesCount()) {
        handlesPositions.erase(handlesPositions.begin() + i);
    }
}

void LineCreator::Display() {
    Ref<LineRenderer> drawn = Object().Get<LineRenderer>();
    if (!drawn) {
        drawn = Object().Add<LineRenderer>();
    }
    // The points are in the object's own space, so the renderer must not read them as world
    // positions.
    drawn->UseWorldSpace = false;
    drawn->Points = handlesPositions;
    drawn->StartColor = drawn->EndColor = Color{1, 1, 1, 1};
}

Color LineCreator::GetLineColor() const {
    const Ref<LineBehavior> line = Object().Get<LineBehavior>();
    return useLineInfoColor && line ? line->lineInfoColor : Color{1, 1, 1, 1};
}

} // namespace palq::slot
