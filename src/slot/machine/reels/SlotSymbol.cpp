#include "slot/machine/reels/SlotSymbol.hpp"

#include "engine/core/Time.hpp"
#include "engine/render/MeshRenderer.hpp"
#include "slot/machine/SlotController.hpp"
#include "slot/machine/reels/IconSpriteDeformerMesh.hpp"
#include "slot/machine/reels/SlotGroupBehavior.hpp"
#include "slot/machine/show/WinSymbolBehavior.hpp"

namespace palq::slot {

Template FindWinTemplate(const std::vector<Template>& templates, std::string_view tag) {
    for (const Template& candidate : templates) {
        const Ref<WinSymbolBehavior> behavior = candidate ? candidate.Prototype().Get<WinSymbolBehavior>() : nullptr;
        if (behavior && behavior->winTag.find(tag) != std::string::npos) {
            return candidate;
        }
    }
    return {};
}

Template SlotIcon::GetWinTemplate(std::string_view tag) const {
    return FindWinTemplate(privateWinBehaviors, tag);
}

void SlotSymbol::OnCreate() {
    pos = oldPos = Object().Position();
    slot = Object().GetInParents<SlotController>();
    reel = Object().GetInParents<SlotGroupBehavior>();
    if (!sR) {
        sR = Object().Get<SpriteRenderer>();
    }
    if (!deformer) {
        deformer = Object().Get<IconSpriteDeformerMesh>();
    }
}

// A turning reel moves its tiles only in the frames in which it shows its drum, and has them follow it then: measured
// in each frame, their speed would fall to nothing in the frames between, and their look change in every frame.
void SlotSymbol::OnFrame() {
    if (!reel || !reel->IsTurning()) {
        FollowPlace(Time::Delta());
    }
}

void SlotSymbol::FollowPlace(float seconds, bool again) {
    constexpr float kBlurSpeed = 10;
    if (again) {
        oldPos = placeBefore;
    } else {
        placeBefore = oldPos;
    }
    pos = Object().Position();
    speed = seconds > 0 ? glm::length(pos - oldPos) / seconds : 0;
    oldPos = pos;
    SetIcon(speed > kBlurSpeed);
    FollowDrum();
}

// The backings of the near half of the drum cover the reel's window, so that a tile on the far half never shows:
// painting it would only be painted over. While a reel turns, no symbol reaches past its tile, so that the window's
// own backing looks the same as the tiles' and spares painting theirs over it; at rest a win's pulse grows a tile
// over its neighbours, and their backings show as before.
void SlotSymbol::FollowDrum() {
    const Ref<SceneObject> drum = Object().Parent();
    const bool front = !drum || pos.z <= drum->Position().z;
    if (front != facesFront) {
        facesFront = front;
        SetRendererEnabled(symbolShown);
    }
    if (const bool backed = front && speed == 0; backing && backing->IsEnabled() != backed) {
        backing->SetEnabled(backed);
    }
}

void SlotSymbol::SetIcon(const std::optional<SlotIcon>& newIcon, int newIconID) {
    iconID = newIconID;
    icon = newIcon;
    SetIcon(speed > 0);
}

void SlotSymbol::SetIcon(bool blur) {
    if (!icon) {
        return;
    }
    const bool blurred = blur && icon->iconBlur;
    const Sprite sprite = blurred ? icon->iconBlur : icon->iconSprite;
    if (sR) {
        sR->Sprite = sprite;
    } else if (deformer) {
        deformer->SetTexture(sprite, blurred);
    }
}

void SlotSymbol::SetRendererEnabled(bool enabled) {
    symbolShown = enabled;
    enabled = enabled && facesFront;
    if (sR) {
        sR->SetEnabled(enabled);
    } else if (const Ref<MeshRenderer> mesh = Object().Get<MeshRenderer>()) {
        mesh->SetEnabled(enabled);
    }
}

void SlotSymbol::ShowSymbol() {
    SetRendererEnabled(true);
}

void SlotSymbol::HideSymbol() {
    SetRendererEnabled(false);
}

int SlotSymbol::GetSortingOrder() const {
    if (sR) {
        return sR->SortingOrder;
    }
    return deformer ? deformer->SortingOrder() : defaultSortingOrder;
}

int SlotSymbol::GetSortingLayerID() const {
    if (sR) {
        return sR->SortingLayer;
    }
    return deformer ? deformer->SortingLayerID() : defaultSortingLayerID;
}

void SlotSymbol::ShowParticles(bool activate, const Template& particlesTemplate) {
    if (!activate) {
        if (const Ref<SceneObject> shown = std::exchange(particles, nullptr)) {
            shown->Destroy();
        }
        return;
    }
    if (particlesTemplate && !particles) {
        SceneObject& made = particlesTemplate.Instantiate(Object().Position(), Object().Rotation(), Object().Parent());
        made.SetLocalScale(Object().LocalScale());
        particles = made;
    }
}

void SlotSymbol::ShowWinTemplate(std::string_view tag) {
    DestroyWinObject();
    Template found = icon ? icon->GetWinTemplate(tag) : Template();
    if (!found && slot) {
        found = slot->GetWinTemplate(tag);
    }
    if (!found) {
        return;
    }
    SceneObject& made = found.Instantiate(Object());
    made.SetLocalPosition({});
    made.SetLocalRotation(glm::identity<Quat>());
    made.SetLocalScale(1);
    wsb = made.Get<WinSymbolBehavior>();
    WinShowEvent(*this);
}

void SlotSymbol::DestroyWinObject() {
    ShowSymbol();
    if (const Ref<WinSymbolBehavior> shown = std::exchange(wsb, nullptr)) {
        shown->Object().Destroy();
    }
    WinShowCancelEvent(*this);
}

std::string SlotSymbol::ToString() const {
    return sR && sR->Sprite ? sR->Sprite.Name() : "null sprite";
}

} // namespace palq::slot
