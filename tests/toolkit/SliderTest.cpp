/*
 * Checks a bar that is lit by tenths and a pager of slides, the pager by the order in which its
 * slides report that they have become current.
 */
#include "engine/ui/Button.hpp"
#include "support/EngineTest.hpp"
#include "toolkit/sliders/GuiSlider.hpp"
#include "toolkit/sliders/PSlider.hpp"

namespace palq::toolkit {
namespace {

using testing::ElementsAre;
using Sliders = EngineTest;

TEST_F(Sliders, LightASegmentForEachWholeTenth) {
    auto& bar = Spawn<ProgressBarSlider>();
    for (int segment = 0; segment < 12; ++segment) {
        bar.full.emplace_back(Spawn<ui::Image>());
    }
    // 1.5 lights all twelve, so the fill is not held to 1, and 0.09 then shows them going out.
    // 0.7f lies just below 0.7 and must still light seven.
    for (const auto& [fill, lit] : {std::pair(1.5f, 12), {0.09f, 0}, {0.1f, 1}, {0.7f, 7}, {1, 10}}) {
        bar.SetFillAmount(fill);
        EXPECT_EQ(std::ranges::count_if(bar.full, [](const auto& image) { return image->IsEnabled(); }), lit) << fill;
    }
}

TEST_F(Sliders, APagerTakesTheShorterWayWithItsControlsOffAndGoesRoundByItself) {
    auto& pager = Spawn<GuiSlider>();
    const auto& button = pager.Object().Add<ui::Button>();
    std::vector<int> shown;
    for (int index = 0; index < 5; ++index) {
        SceneObject& page = pager.Object().AddChild("Page");
        page.Add<ui::Widget>(Vec2(index == 0 ? 300 : 500));
        GuiSlide& slide = *pager.slides.emplace_back(page.Add<GuiSlide>());
        slide.navi = page.AddChild("Dot");
        slide.SetCurrentEvent.Add(Unowned{[&shown, index](bool current) {
            if (current) {
                shown.push_back(index);
            }
        }});
    }
    Step();
    // Half of 300 plus half of 500: the pages lie side by side.
    EXPECT_EQ(pager.slides[1]->AnchoredPosition().x, 400);

    // From 0 to 3 is two steps back by way of 4, but three forward. The call after it comes during
    // the move and is ignored.
    pager.ShowGuiSlide(pager.slides[3]);
    pager.ShowNextSlide();
    Wait(0.8f);
    EXPECT_FALSE(button.IsInteractable());
    Wait(0.3f);
    EXPECT_TRUE(button.IsInteractable());
    EXPECT_EQ(pager.slides[3]->AnchoredPosition(), Vec2(0));
    EXPECT_FALSE(pager.slides[0]->navi->IsActive());

    pager.autoScroll = true;
    Wait(7.5f);
    EXPECT_THAT(shown, ElementsAre(0, 4, 3, 4, 0));
}

} // namespace
} // namespace palq::toolkit
