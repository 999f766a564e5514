/*
 * Fades the images and labels of whole object trees and puts them back to their captured state.
 * FaderObjectsRec captures the root and each descendant when it is built; objects added to the
 * tree later are not included. Alpha calls go to all of them, SetActive to the roots.
 */
#include "toolkit/windows/FaderObject.hpp"

namespace palq::toolkit {

// One alpha is captured for both widgets: the label's if there is one, else the image's, else 0.
// Members are set in the order of their declaration, so image and text must stay declared before
// initAlpha, which reads them.
FaderObject::FaderObject(SceneObject& object)
    : image(object.Get<ui::Image>()),
      text(object.Get<ui::Label>()),
      gOb(object),
      initAlpha(text ? GetAlpha(*text) : (image ? GetAlpha(*image) : 0)),
      isInitActiv(object.IsActive()),
      currAlpha(initAlpha) {}

void FaderObject::SetInitState() {
    SetAlpha(initAlpha);
    SetActive(isInitActiv);
}

void FaderObject::SetAlpha(float alpha) {
    // Keeps the value as given, while the colours get it clamped: 1.5 is kept as 1.5 and drawn as
    // 1.
    currAlpha = alpha;
    if (text) {
        text->Color.a = Clamp01(alpha);
    }
    if (image) {
        image->Color.a = Clamp01(alpha);
    }
}

void FaderObject::SetActive(bool active) const {
    if (gOb) {
        gOb->SetActive(active);
    }
}

// parents copies fObjects while that holds just the root, so it must stay declared after fObjects,
// and GetChilds must run after both.
FaderObjectsRec::FaderObjectsRec(SceneObject& root) : fObjects{FaderObject(root)}, parents(fObjects) {
    GetChilds(root, fObjects);
}

void FaderObjectsRec::Add(const FaderObjectsRec& other) {
    fObjects.insert(fObjects.end(), other.fObjects.begin(), other.fObjects.end());
    parents.insert(parents.end(), other.parents.begin(), other.parents.end());
}

void FaderObjectsRec::SetInitState() {
    for (FaderObject& object : fObjects) {
        object.SetInitState();
    }
}

void FaderObjectsRec::SetAlpha(float alpha) {
    for (FaderObject& object : fObjects) {
        object.SetAlpha(alpha);
    }
}

void FaderObjectsRec::SetAlphaK(float multiplier) {
    for (FaderObject& object : fObjects) {
        object.SetAlphaK(multiplier);
    }
}

void FaderObjectsRec::SetActive(bool active) const {
    for (const FaderObject& root : parents) {
        root.SetActive(active);
    }
}

void FaderObjectsRec::GetChilds(const SceneObject& object, std::vector<FaderObject>& list) {
    for (const Ref<SceneObject>& child : object.Children()) {
        list.emplace_back(*child);
        GetChilds(*child, list);
    }
}

} // namespace palq::toolkit
