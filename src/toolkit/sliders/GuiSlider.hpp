#pragma once

#include <vector>

#include "toolkit/sliders/GuiSlide.hpp"

namespace palq::toolkit {

/// Turns a ring of pages sideways, on request or by itself. With fewer than two pages it does nothing.
class GuiSlider : public Component {
public:
    std::vector<Ref<GuiSlide>> slides;
    /// The first, when it is left empty.
    Ref<GuiSlide> current;
    /// Otherwise the pages stand as far apart as the widget on its own object is wide.
    bool useSlideWidth = true;
    bool autoScroll = false;
    float changeTime = 3;
    /// In layout units a second.
    float speed = 1000;
    /// Of a scroll's last step.
    EaseAnim easeSlide = EaseAnim::EaseLinear;

    /// Scrolls there by the shorter way, with the controls under its object switched off. Nothing during a step.
    void ShowGuiSlide(const Ref<GuiSlide>& target);
    void ShowNextSlide() { ShowGuiSlide(current ? current->Next : nullptr); }
    void ShowPrevSlide() { ShowGuiSlide(current ? current->Prev : nullptr); }

    Routine MoveToNextC(int count, Callback<> completeCallBack) {
        return Scroll(Way::Forward, count, std::move(completeCallBack));
    }
    Routine MoveToPrevC(int count, Callback<> completeCallBack) {
        return Scroll(Way::Backward, count, std::move(completeCallBack));
    }

    int AutoScrollCount() const { return n; }

private:
    enum class Way { Forward, Backward };

    static Ref<GuiSlide> Beside(const GuiSlide& slide, Way way) {
        return way == Way::Forward ? slide.Next : slide.Prev;
    }

    void OnStart() override;

    Routine ScrollByItself();
    Routine Scroll(Way way, int count, Callback<> completeCallBack);
    void StartStep(Way way, EaseAnim ease);
    void SetAnchoredPositions(Ref<GuiSlide> start, int count, Way way) const;
    /// In steps, negative when backward is nearer; the number of pages for one that is not in the ring.
    int DistanceTo(const Ref<GuiSlide>& target) const;
    void ShowMarkers() const;
    void TellSlides() const;
    int Length() const { return static_cast<int>(slides.size()); }

    bool moving = false;
    int n = 0;
};

} // namespace palq::toolkit
