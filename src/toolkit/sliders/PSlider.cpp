/*
 * Turns an amount into what a bar shows: a number of lit segments, two joined images or the fill
 * of one image.
 */
#include "toolkit/sliders/PSlider.hpp"

namespace palq::toolkit {

void ProgressBarSlider::SetFillAmount(float fill) {
    constexpr float kSegments = 10;
    // A fill of 0.35 gives 3, which lights the segments 0, 1 and 2.
    const float lit = std::trunc(fill * kSegments);
    for (std::size_t index = 0; index < full.size(); ++index) {
        if (full[index]) {
            full[index]->SetEnabled(static_cast<float>(index) < lit);
        }
    }
}

void ProgressSlider::Validate() {
    leftSize = Clamp01(leftSize);
    minPointerAmount = Clamp01(minPointerAmount);
    // Comes after the minimum is clamped, because std::clamp needs a lower bound that is not above
    // the upper.
    maxPointerAmount = std::clamp(maxPointerAmount, minPointerAmount, 1.0f);
}

void ProgressSlider::OnFrame() {
    if (!left) {
        return;
    }
    left->FillAmount = leftSize * fillAmount;
    if (right) {
        right->FillAmount = (1 - leftSize) * fillAmount;
        Vec3 place = right->Object().LocalPosition();
        // At half fill, a left image 200 wide puts the right one 100 before the left one's x; at
        // full fill the two share it.
        place.x = left->Object().LocalPosition().x + (fillAmount - 1) * left->Size.x;
        right->Object().SetLocalPosition(place);
    }
    if (pointer) {
        pointer->SetActive(fillAmount >= minPointerAmount && fillAmount <= maxPointerAmount);
    }
}

void SimpleSlider::SetValue(float value) const {
    if (fillImage) {
        fillImage->FillAmount = value;
    }
}

} // namespace palq::toolkit
