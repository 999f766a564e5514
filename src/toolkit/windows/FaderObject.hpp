#pragma once

#include <vector>

#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

namespace palq::toolkit {

/// An object of a window whose image and label are faded, and what it was like when it was captured.
class FaderObject {
public:
    explicit FaderObject(SceneObject& object);

    static float GetAlpha(const ui::Widget& widget) { return widget.Color.a; }
    float GetCurrAlpha() const { return currAlpha; }

    void SetInitState();
    void SetAlpha(float alpha);
    /// As a share of the captured alpha.
    void SetAlphaK(float multiplier) { SetAlpha(initAlpha * multiplier); }
    void SetActive(bool active) const;

private:
    Ref<ui::Image> image;
    Ref<ui::Label> text;
    Ref<SceneObject> gOb;
    float initAlpha;
    bool isInitActiv;
    float currAlpha;
};

/// Whole trees of objects that are faded together.
class FaderObjectsRec {
public:
    FaderObjectsRec() = default;
    explicit FaderObjectsRec(SceneObject& root);

    void Add(const FaderObjectsRec& other);

    void SetInitState();
    void SetAlpha(float alpha);
    void SetAlphaK(float multiplier);
    /// Of the roots only.
    void SetActive(bool active) const;

private:
    static void GetChilds(const SceneObject& object, std::vector<FaderObject>& list);

    std::vector<FaderObject> fObjects;
    std::vector<FaderObject> parents;
};

} // namespace palq::toolkit
