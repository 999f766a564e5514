#include "toolkit/sliders/GuiSlide.hpp"

#include "toolkit/tween/SimpleTween.hpp"

namespace palq::toolkit {

void GuiSlide::SetAnchoredPosition(Vec2 position) const {
    if (const Ref<ui::Widget> moving = SlideRT()) {
        moving->Object().SetLocalPosition({position, moving->Object().LocalPosition().z});
    }
}

void GuiSlide::Move(Vec2 offset, float time, float delay, EaseAnim ease, Callback<> completeCallBack) {
    if (!SlideRT()) {
        completeCallBack();
        return;
    }
    const Vec2 from = AnchoredPosition();
    SimpleTween::Value(SlideRT()->Object(), Vec3(from, 0), Vec3(from + offset, 0), time)
        .SetOnUpdateV3({this, [this](Vec3 place) { SetAnchoredPosition(place); }})
        .SetDelay(delay)
        .SetEase(ease)
        .AddCompleteCallBack(std::move(completeCallBack));
}

void GuiSlide::OnDestroy() {
    if (SlideRT()) {
        SimpleTween::ForceCancel(SlideRT()->Object());
    }
}

float GuiSlide::DistanceTo(const Ref<GuiSlide>& neighbour) const {
    return SlideRT() && neighbour ? (Width() + neighbour->Width()) / 2 : 0;
}

} // namespace palq::toolkit
