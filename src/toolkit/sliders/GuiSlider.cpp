/*
 * Links the pages into a ring at the start and turns it one neighbour at a time. ShowGuiSlide
 * picks the shorter way and leaves the steps to Scroll, which waits for each StartStep to finish;
 * ScrollByItself goes through the same Scroll. They share the moving flag, which is set for the
 * length of a step and keeps a second one from starting.
 */
#include "toolkit/sliders/GuiSlider.hpp"

#include "engine/core/Log.hpp"
#include "toolkit/tween/TweenSeq.hpp"
#include "toolkit/windows/ControlActivity.hpp"

namespace palq::toolkit {

void GuiSlider::ShowGuiSlide(const Ref<GuiSlide>& target) {
    if (moving || !current || target == current) {
        return;
    }
    // A target outside the ring, or an empty one, comes back as Length() and is dropped before the
    // controls are switched off.
    const int distance = DistanceTo(target);
    Log::Debug("{}", distance);
    if (distance == Length()) {
        return;
    }
    SetControlsUnder(Object(), false);
    const Callback<> unlock{this, [this] { SetControlsUnder(Object(), true); }};
    StartRoutine(distance > 0 ? MoveToNextC(distance, unlock) : MoveToPrevC(-distance, unlock));
}

void GuiSlider::OnStart() {
    if (Length() < 2) {
        return;
    }
    // Beginning with the last page closes the ring. With two pages, Prev and Next of each are the
    // same page.
    Ref<GuiSlide> previous = slides.back();
    for (const Ref<GuiSlide>& slide : slides) {
        slide->Prev = previous;
        previous->Next = slide;
        previous = slide;
    }
    if (!current) {
        current = slides.front();
        TellSlides();
    }
    ShowMarkers();
    SetAnchoredPositions(current, Length() - 1, Way::Forward);
    StartRoutine(ScrollByItself());
}

Routine GuiSlider::ScrollByItself() {
    constexpr float kFirstWaitSeconds = 0.5f;
    co_await Seconds(kFirstWaitSeconds);
    while (true) {
        if (autoScroll) {
            co_await Seconds(changeTime);
            co_await MoveToNextC(1, {});
            ++n;
        }
        // Gives the frame back while autoScroll is off; without it the loop would never yield.
        co_await EndOfFrame();
    }
}

// If a step is already running it makes none, yet still calls back.
Routine GuiSlider::Scroll(Way way, int count, Callback<> completeCallBack) {
    for (int left = moving ? 0 : count; left > 0; --left) {
        StartStep(way, left == 1 ? easeSlide : EaseAnim::EaseLinear);
        co_await Until([this] { return !moving; });
    }
    completeCallBack();
}

void GuiSlider::StartStep(Way way, EaseAnim ease) {
    if (moving || !current || !current->Next) {
        return;
    }
    moving = true;
    // Lays the others out anew on the side the step comes from. With pages 800 wide and the
    // current one at 0, forward puts the coming page at 800; the offset is then -800, which takes
    // 0.8 seconds at a speed of 1000.
    SetAnchoredPositions(current, Length() - 1, way);
    const Ref<GuiSlide> coming = Beside(*current, way);
    const Vec2 offset = current->AnchoredPosition() - coming->AnchoredPosition();
    const float time = glm::length(offset) / speed;

    ParallelTween moves;
    for (const Ref<GuiSlide>& slide : slides) {
        moves.Add({slide, [=](Callback<> arrived) { slide->Move(offset, time, 0, ease, std::move(arrived)); }});
    }
    moves.Start({this, [this, coming] {
                     moving = false;
                     current = coming;
                     ShowMarkers();
                     TellSlides();
                 }});
}

void GuiSlider::SetAnchoredPositions(Ref<GuiSlide> start, int count, Way way) const {
    const bool forward = way == Way::Forward;
    for (Ref<GuiSlide> last = std::move(start); count > 0; --count) {
        const Ref<GuiSlide> slide = Beside(*last, way);
        const float touching = forward ? slide->GetDistToPrev() : slide->GetDistToNext();
        const float distance = useSlideWidth ? touching : Object().Get<ui::Widget>()->Size.x;
        slide->SetAnchoredPosition(last->AnchoredPosition() + Vec2(forward ? distance : -distance, 0));
        last = slide;
    }
}

// Searches both ways at once. In a ring of five, the page four ahead is found one behind, so the
// answer is -1; in a ring of four, the opposite page gives 2, since ahead is tested first.
int GuiSlider::DistanceTo(const Ref<GuiSlide>& target) const {
    Ref<GuiSlide> ahead = current->Next;
    Ref<GuiSlide> behind = current->Prev;
    for (int distance = 1; distance < Length() && ahead && behind; ++distance) {
        if (ahead == target || behind == target) {
            return ahead == target ? distance : -distance;
        }
        ahead = ahead->Next;
        behind = behind->Prev;
    }
    return Length();
}

void GuiSlider::ShowMarkers() const {
    for (const Ref<GuiSlide>& slide : slides) {
        if (slide->navi) {
            slide->navi->SetActive(slide == current);
        }
    }
}

void GuiSlider::TellSlides() const {
    for (const Ref<GuiSlide>& slide : slides) {
        slide->SetCurrentEvent(slide == current);
    }
}

} // namespace palq::toolkit
