#include "toolkit/effects/GUIFlyer.hpp"

#include "toolkit/tween/SimpleTween.hpp"

namespace palq::toolkit {

GUIFlyer& GUIFlyer::CreateFlyer(const Template& flyerTemplate, SceneObject& parent, const std::string& flyerText) {
    GUIFlyer& flyer = *flyerTemplate.Instantiate(parent).Get<GUIFlyer>();
    flyer.SetText(flyerText);
    return flyer;
}

void GUIFlyer::Fly() {
    StartEvent();
    const auto rise = [this, start = Object().LocalPosition()](float height) {
        Object().SetLocalPosition(start + Vec3(0, height, 0));
    };
    SimpleTween::Value(Object(), 0, distance, flyTime)
        .SetEase(ease)
        .SetDelay(delay)
        .SetOnUpdate({this, rise})
        .AddCompleteCallBack({this, &GUIFlyer::Land});
}

void GUIFlyer::Fly(const std::string& flyerText) {
    SetText(flyerText);
    Fly();
}

void GUIFlyer::SetText(const std::string& flyerText) {
    if (text) {
        text->Text = flyerText;
    }
}

void GUIFlyer::Land() {
    EndEvent();
    if (destroy) {
        Object().Destroy();
    }
}

} // namespace palq::toolkit
