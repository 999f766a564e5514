#pragma once

#include "engine/scene/Component.hpp"

namespace palq {

/// What the popup manager asks of the component on a popup's object.
class IPopupContent {
public:
    /// Called each time the popup has been opened. Popups are reused, so it resets what belongs to one showing.
    virtual void Init() = 0;
    /// Called when the popup above it has closed; only for the options, the continue offer and the result's buttons.
    virtual void OnUncovered() {}

protected:
    ~IPopupContent() = default;
};

/// A popup that follows variables.
class IPopupView {
public:
    /// Subscribes to them. Called once, while the popup is closed.
    virtual void PropertyBinding() = 0;

protected:
    ~IPopupView() = default;
};

/// A popup with a way back.
class BasePopup : public Component, public IPopupContent {
public:
    virtual void BackButtonClick() = 0;
};

} // namespace palq
