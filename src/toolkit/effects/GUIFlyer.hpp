#pragma once

#include <string>

#include "engine/scene/Template.hpp"
#include "engine/ui/Label.hpp"
#include "toolkit/tween/EaseAnim.hpp"

namespace palq::toolkit {

/// Floats its object, usually a reward's label, upwards as soon as it starts, and then removes it.
class GUIFlyer : public Component {
public:
    Ref<ui::Label> text;
    float distance = 300;
    float flyTime = 1.5f;
    EaseAnim ease = EaseAnim::EaseOutCubic;
    float delay = 0;
    bool destroy = true;
    CallbackList<> StartEvent;
    CallbackList<> EndEvent;

    /// Makes a flyer of a template that holds one.
    static GUIFlyer& CreateFlyer(const Template& flyerTemplate, SceneObject& parent, const std::string& flyerText);

    void Fly();
    void Fly(const std::string& flyerText);

private:
    void OnStart() override { Fly(); }
    void SetText(const std::string& flyerText);
    void Land();
};

} // namespace palq::toolkit
