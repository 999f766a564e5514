#include "game/match/tutorial/TutorialView.hpp"

#include "engine/render/Camera.hpp"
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

bool TutorialShield::Overlaps(Vec2 worldPoint) const {
    return !Tutorial->IsOpenAt(worldPoint);
}

Rect TutorialShield::PickArea() const {
    return Camera::Of(Object())->VisibleArea();
}

SortKey TutorialShield::PickOrder() const {
    const ui::Panel::Influence panels = ui::Panel::On(Object());
    return {.layer = panels.layer, .order = panels.depth};
}

} // namespace palq
