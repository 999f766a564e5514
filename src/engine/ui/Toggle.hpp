#pragma once

#include "engine/ui/Control.hpp"

namespace palq::ui {

class Image;

/// A control that each click turns on or off.
class Toggle : public Control {
public:
    /// Called after every change, by the player or by SetOn.
    CallbackList<bool> Changed;
    /// Shown only while it is on.
    Ref<SceneObject> Mark;
    /// Shown only while it is off.
    Ref<SceneObject> OffMark;
    /// Its own picture, for those who want to change it.
    Ref<Image> Picture;
    /// Of the toggles under this object that name it as their group, one at most is on, and a click never turns it off.
    Ref<SceneObject> Group;

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void SetOnQuietly(bool value);

private:
    void OnCreate() override { ShowMark(); }
    void OnClick(const PointerEvent& event) override;

    void ShowMark() const;
    void TurnOthersOff();

    bool on = false;
};

} // namespace palq::ui
