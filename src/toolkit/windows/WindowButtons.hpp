#pragma once

#include <string>
#include <vector>

#include "engine/input/PointerHandler.hpp"
#include "engine/render/Camera.hpp"
#include "engine/scene/Template.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

/// Small components for a scene to connect its buttons to.
namespace palq::toolkit {

/// These three open their address, unless it is empty.
class OpenURLButton : public Component {
public:
    std::string URL;

    void Click() const;
};

class SupportButton : public Component {
public:
    std::string SUPPORT_URL;

    void Click() const;
};

class RateUsButton : public Component {
public:
    /// The one that is opened.
    std::string ANDROID_RATE_URL;
    std::string IOS_RATE_URL;

    void Click() const;
};

/// A picture and a word that switch between on and off as soon as they are pressed.
class ToggleButton : public Component, public PointerHandler {
public:
    Sprite onSprite;
    Sprite offSprite;
    /// The one on its object, when it is left empty.
    Ref<ui::Image> image;
    Ref<ui::Label> onOffText;
    std::string onText;
    std::string offText;
    CallbackList<> clickEvent;

    bool IsOn() const { return isOn; }
    void SetOnWithoutNotify(bool on);
    void Refresh();

protected:
    void OnPointerDown(const PointerEvent& event) override;

private:
    bool isOn = false;
};

class ShowGuiPopUp : public Component {
public:
    void ShowPopUp(const Template& window) const;
};

class ShowRandomGuiPopUp : public Component {
public:
    std::vector<Template> popUps;

    void ShowRandomPopUp() const;
};

/// Hides its object when that is shown, and shows it otherwise.
class SceneObjectToggle : public Component {
public:
    void Toggle() const { Object().SetActive(!IsLive()); }
};

/// Gives a stage that has no camera one: the main camera, unless another is named.
class CanvasSetCam : public Component {
public:
    Ref<Camera> cam;
    /// The one on its object, when it is left empty.
    Ref<Stage> c;

private:
    void OnFrame() override;
};

} // namespace palq::toolkit
