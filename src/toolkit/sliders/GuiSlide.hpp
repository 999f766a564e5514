#pragma once

#include "engine/ui/Widget.hpp"
#include "toolkit/tween/EaseAnim.hpp"

namespace palq::toolkit {

/// One page in the ring of a GuiSlider.
class GuiSlide : public Component {
public:
    /// What moves: the widget on its own object, when it is left empty.
    Ref<ui::Widget> slide;
    /// Its marker, which is shown only while it is the current page.
    Ref<SceneObject> navi;
    /// Says whether it is the current page, after each step.
    CallbackList<bool> SetCurrentEvent;

    // Set by the GuiSlider.
    Ref<GuiSlide> Prev;
    Ref<GuiSlide> Next;

    Ref<ui::Widget> SlideRT() const { return slide ? slide : Object().Get<ui::Widget>(); }
    float Width() const { return SlideRT() ? SlideRT()->Size.x : 0; }
    Vec2 AnchoredPosition() const { return SlideRT() ? Vec2(SlideRT()->Object().LocalPosition()) : Vec2{}; }
    void SetAnchoredPosition(Vec2 position) const;

    /// From middle to middle, when the two touch.
    float GetDistToNext() const { return DistanceTo(Next); }
    float GetDistToPrev() const { return DistanceTo(Prev); }

    void Move(Vec2 offset, float time, float delay, EaseAnim ease, Callback<> completeCallBack);

private:
    void OnDestroy() override;
    float DistanceTo(const Ref<GuiSlide>& neighbour) const;
};

} // namespace palq::toolkit
