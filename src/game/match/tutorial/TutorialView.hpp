#pragma once

#include <vector>

#include "engine/input/Pickable.hpp"
#include "engine/scene/Component.hpp"
#include "game/core/level/TutorialInfoData.hpp"

namespace palq {

class BoolVariable;
class TutorialViewModel;
class UIMask;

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
