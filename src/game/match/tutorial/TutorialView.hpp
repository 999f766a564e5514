#pragma once

#include <vector>

#include "engine/input/Pickable.hpp"
#include "engine/scene/Component.hpp"
#include "game/core/level/TutorialInfoData.hpp"

namespace palq {

class BoolVariable;
class TutorialViewModel;
class UIMask;

namespace ui {
class Image;
}

/// Shows and hides the tutorial's overlay, and passes on the presses of its buttons.
class TutorialView : public Component {
public:
    // Set by the scene.
    Ref<BoolVariable> Visibility;
    CallbackList<> SkipTutorialEvent;
    CallbackList<> EndEvent;
    /// Hidden from the start.
    std::vector<Ref<UIMask>> UIMasks;

    /// Acts on the children of its object.
    void SetVisible(bool visible);
    void SkipTutorial() { SkipTutorialEvent(); }
    void EndStep() { EndEvent(); }

private:
    void OnCreate() override;
    void FollowVisibility();
};

/// Marks its object as something that a tutorial page can point at.
class TutorialTargetPin : public Component {
public:
    StringsVariableSelectProperty TargetPinName;
    /// How round the spotlight on it is: the corner radius of its hole, in the overlay's units. Half the hole's smaller
    /// side or more makes a circle; none leaves the hole square.
    float SpotlightRadius = 0;
};

/// Gives a hole in the tutorial's shade the shape of its target, with a soft rim: shade over the hole's corners and
/// edges, clear in its middle. It goes on the hole's template, whose lower left corner is the hole's.
class TutorialSpotlight : public Component {
public:
    // Set by the scene.
    /// Drawn right after it, so that the spotlight lies over what it uncovers and under the rest of the overlay.
    Ref<SceneObject> Shade;
    /// A sliced picture of shade round a round clearing, and the corner radius of its slices.
    Ref<ui::Image> Rim;
    float RimRadius = 64;
    /// Plain shade for what a circle leaves of a hole that is not square.
    Ref<ui::Image> Strip;
    Ref<ui::Image> OtherStrip;

    void Follow(Vec2 holeSize, float cornerRadius);
};

/// Keeps the pointer from all that lies behind its panel, but for the targets that the page asks to be touched.
class TutorialShield : public Component, public Pickable {
public:
    Ref<TutorialViewModel> Tutorial;

private:
    void OnEnable() override { List(); }
    void OnDisable() override { Unlist(); }

    Component& AsComponent() override { return *this; }
    bool IsWidget() const override { return true; }
    bool StopsPointer() const override { return true; }
    bool Overlaps(Vec2 worldPoint) const override;
    Rect PickArea() const override;
    SortKey PickOrder() const override;
};

} // namespace palq
