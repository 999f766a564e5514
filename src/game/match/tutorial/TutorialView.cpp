/*
 * Holds the visible side of the tutorial overlay. The view follows the Visibility variable, a
 * spotlight shapes the shade around a hole, and the shield catches the pointer wherever the page
 * has not opened a hole for touching.
 */
#include "game/match/tutorial/TutorialView.hpp"

#include "engine/render/Camera.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Panel.hpp"
#include "game/match/layers/UIMask.hpp"
#include "game/match/tutorial/TutorialViewModel.hpp"
#include "messaging/Variables.hpp"

namespace palq {

void TutorialView::OnCreate() {
    for (const Ref<UIMask>& mask : UIMasks) {
        mask->Object().SetActive(false);
    }
    Visibility->PropertyChanged.Add({this, &TutorialView::FollowVisibility});
    // The listener hears only changes, so the value that is already there has to be applied by
    // hand.
    FollowVisibility();
}

void TutorialView::FollowVisibility() {
    SetVisible(Visibility->Value());
}

void TutorialView::SetVisible(bool visible) {
    for (const Ref<SceneObject>& child : Object().Children()) {
        child->SetActive(visible);
    }
}

void TutorialSpotlight::Follow(Vec2 holeSize, float cornerRadius) {
    Object().SetSiblingIndex(Shade->SiblingIndex() + 1);
    const float shorter = std::min(holeSize.x, holeSize.y);
    // Half the shorter side is the limit: a hole of 200 by 100 with a radius of 80 gets 50. The
    // clearing is then the circle from x 50 to 150, and the strips cover 0 to 50 and 150 to 200.
    const float radius = std::min(cornerRadius, shorter / 2);
    Rim->Object().SetActive(radius > 0);
    Strip->Object().SetActive(false);
    OtherStrip->Object().SetActive(false);
    if (!(radius > 0)) {
        return;
    }
    const Rect hole{{}, holeSize};
    Rect clearing = hole;
    if (cornerRadius >= shorter / 2 && holeSize.x != holeSize.y) {
        // A circle in the middle, with plain shade on the two sides that it leaves.
        clearing = Rect::Around(hole.Center(), Vec2(shorter));
        const bool wide = holeSize.x > holeSize.y;
        const Rect before =
            wide ? Rect{hole.min, {clearing.min.x, hole.max.y}} : Rect{hole.min, {hole.max.x, clearing.min.y}};
        const Rect after =
            wide ? Rect{{clearing.max.x, hole.min.y}, hole.max} : Rect{{hole.min.x, clearing.max.y}, hole.max};
        for (const auto& [strip, area] : {std::pair{Strip, before}, std::pair{OtherStrip, after}}) {
            strip->Object().SetActive(true);
            strip->Object().SetLocalPosition({area.Center(), 0});
            strip->Size = area.Size();
        }
    }
    // The rim's slices are drawn at their own size, so the picture is scaled to make its corners the radius.
    const float scale = radius / RimRadius;
    Rim->Object().SetLocalPosition({clearing.Center(), 0});
    Rim->Object().SetLocalScale({scale, scale, 1});
    Rim->Size = clearing.Size() / scale;
}

bool TutorialShield::Overlaps(Vec2 worldPoint) const {
    return !Tutorial->IsOpenAt(worldPoint);
}

Rect TutorialShield::PickArea() const {
    return Camera::Of(Object())->VisibleArea();
}

// Sorts the shield by its panel's layer and depth.
SortKey TutorialShield::PickOrder() const {
    const ui::Panel::Influence panels = ui::Panel::On(Object());
    return {.layer = panels.layer, .order = panels.depth};
}

} // namespace palq
