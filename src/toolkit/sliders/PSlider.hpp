#pragma once

#include <vector>

#include "engine/ui/Image.hpp"

namespace palq::toolkit {

/// The base of the bars that show an amount from 0 to 1.
class PSlider : public Component {
public:
    virtual void SetFillAmount(float /*fill*/) {}
};

/// Lights one segment for each whole tenth.
class ProgressBarSlider : public PSlider {
public:
    std::vector<Ref<ui::Image>> full;

    void SetFillAmount(float fill) override;
};

/// A bar of two images, of which the right one slides along with the left one's end.
class ProgressSlider : public PSlider {
public:
    Ref<ui::Image> left;
    Ref<ui::Image> right;
    /// The share of the bar that the left image covers.
    float leftSize = 0.1f;
    /// Shown only between the two amounts.
    Ref<SceneObject> pointer;
    float minPointerAmount = 0;
    float maxPointerAmount = 1;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float fill) override { fillAmount = Clamp01(fill); }
    /// Brings the settings into their ranges.
    void Validate();

private:
    void OnEnable() override { Validate(); }
    void OnFrame() override;

    float fillAmount = 0;
};

/// One filled image.
class SimpleSlider : public PSlider {
public:
    Ref<ui::Image> fillImage;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float fill) override { fillAmount = Clamp01(fill); }
    /// The image's own fill, which is set to the amount again in the next frame.
    float Value() const { return fillImage ? fillImage->FillAmount : 0; }
    void SetValue(float value) const;

private:
    void OnFrame() override { SetValue(fillAmount); }

    float fillAmount = 0;
};

} // namespace palq::toolkit
