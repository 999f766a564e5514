#pragma once

#include "engine/scene/Component.hpp"

namespace palq::ui {

class Image;

/// Shows a value from 0 to 1 as the fill of an image.
class ProgressBar : public Component {
public:
    /// Fills horizontally.
    Ref<Image> Fill;
    /// Rides on the end of the fill, with which it shares its parent. It may be left empty.
    Ref<SceneObject> Thumb;

    float Value() const { return value; }
    void SetValue(float newValue);

private:
    void OnCreate() override { SetValue(value); }

    float value = 0;
};

} // namespace palq::ui
