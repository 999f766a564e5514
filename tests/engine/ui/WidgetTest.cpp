/*
 * Puts single controls on a stage, feeds them input or paints a frame, and checks the state that
 * results. AddControl gives each control an area of 100 by 100, so a pointer more than 50 from its
 * centre along either axis is off it. Paint reduces a frame to one weight and one centre, which
 * lets the fill and clip tests compare plain areas instead of pictures.
 */
#include "engine/motion/Tween.hpp"
#include "engine/render/Frame.hpp"
#include "engine/ui/Anchor.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Grid.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/ProgressBar.hpp"
#include "engine/ui/Root.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/TextField.hpp"
#include "engine/ui/Toggle.hpp"
#include "support/PointerTest.hpp"

namespace palq::ui {
namespace {

using testing::ElementsAre;

class WidgetTest : public PointerTest {
protected:
    template <class T>
    T& AddControl(Vec2 at = {}) {
        SceneObject& object = stage.AddChild("Control", {at, 0});
        object.Add<Widget>(Vec2(100));
        return object.Add<T>();
    }

    /// The area that a frame paints, weighed by its alpha, and the middle of that.
    static std::pair<float, Vec2> Paint() {
        DrawList list;
        BuildFrame(list);
        const auto vertices = list.Vertices();
        float total = 0;
        Vec2 moment{};
        for (std::size_t first = 0; first < vertices.size(); first += 3) {
            const Vec2 a = vertices[first].position;
            const Vec2 b = vertices[first + 1].position;
            const Vec2 c = vertices[first + 2].position;
            const float alpha = static_cast<float>(vertices[first].color[3]) / 255;
            // Half the determinant of two edges is the triangle's area; the absolute value keeps
            // it positive whichever way the triangle winds.
            const float area = std::abs(glm::determinant(glm::mat2(b - a, c - a))) / 2 * alpha;
            total += area;
            moment += area * ((a + b + c) / 3.0f - OnScreen({}));
        }
        // A frame that paints nothing has no centre, and dividing by its zero area would give NaN.
        return {total, total > 0 ? moment / total : Vec2{}};
    }
};

TEST_F(WidgetTest, FillsCoverTheirShareFromTheirSide) {
    struct Case {
        FillMethod method;
        float amount;
        float area;
        Vec2 middle;
    };
    Image& image = stage.Add<Image>(Sprite("white-disc"), Vec2(100));
    // The whole image covers 10000. Horizontal fills keep the left part, vertical ones the lower
    // part, and radial ones go clockwise from the top: a vertical 0.2 keeps the strip from -50 to
    // -30, whose middle is -40. An amount of 7 counts as 1.
    for (const Case& expected :
         {Case{FillMethod::Horizontal, 0.5f, 5000, {-25, 0}}, Case{FillMethod::Horizontal, 7, 10000, {0, 0}},
          Case{FillMethod::Vertical, 0.2f, 2000, {0, -40}}, Case{FillMethod::Radial, 0.25f, 2500, {25, 25}},
          Case{FillMethod::Radial, 0.5f, 5000, {25, 0}}, Case{FillMethod::Radial, 0, 0, {0, 0}}}) {
        SCOPED_TRACE(expected.area);
        image.Fill = expected.method;
        image.FillAmount = expected.amount;
        const auto [area, middle] = Paint();
        EXPECT_NEAR(area, expected.area, 1);
        EXPECT_LT(glm::distance(middle, expected.middle), 0.1f);
    }
}

TEST_F(WidgetTest, NestedPanelsCombineClipsAndAlphaAndCanBeFaded) {
    Panel& outer = stage.Add<Panel>(7);
    outer.ClipRegion = Rect{{0, -100}, {100, 100}};
    Panel& inner = stage.AddChild("Inner").Add<Panel>();
    inner.ClipRegion = Rect{{-100, 0}, {100, 40}};
    inner.Object().Add<Image>(Sprite("white-disc"), Vec2(100));
    EXPECT_EQ(inner.Depth(), 7);
    // The two clips share x 0 to 100 and y 0 to 40, and the image ends at x 50.
    EXPECT_NEAR(Paint().first, 50 * 40, 1);

    Tween::Fade(outer, 0.5f, 0.1f);
    Wait(0.2f);
    inner.ClipSoftness = 10;
    // The soft edges cost 10 of the height of 40 and the fade halves the rest, which leaves 750.
    // No width is lost, as the inner clip's own sides lie well outside the image.
    EXPECT_NEAR(Paint().first, 50 * 30 * 0.5f, 10);
}

TEST_F(WidgetTest, OnlyLabelsThatCanBeSeenAreListed) {
    const auto add = [&](const char* text, Vec3 at = {}) -> SceneObject& {
        return stage.AddChild(text, at).Add<Label>(text).Object();
    };
    add("Seen");
    add("Off the screen", {0, 900, 0});
    add("Inactive").SetActive(false);
    add("Faded").Add<Panel>().Color.a = 0;
    add("Clipped").Add<Panel>().ClipRegion = Rect{{200, 200}, {300, 300}};
    EXPECT_THAT(Label::VisibleTexts(), ElementsAre("Seen"));
}

TEST_F(WidgetTest, ATextEffectRunsOnceForEachChange) {
    struct Counter : TextEffect {
        void ModifyMesh(TextMesh& mesh) override { sizes.push_back(mesh.vertices.size()); }
        std::vector<std::size_t> sizes;
    };
    Label& label = stage.Add<Label>("Hi");
    const Counter& effect = stage.Add<Counter>();
    Paint();
    Paint();
    label.Text = "Hey";
    Paint();
    label.MarkMeshDirty();
    Paint();
    // A character has six vertices: "Hi" gives 12 once for two frames, "Hey" gives 18, and the
    // dirty mark gives 18 again for the same text.
    EXPECT_THAT(effect.sizes, ElementsAre(12, 18, 18));
}

TEST_F(WidgetTest, AButtonSinksAndClicksOnlyWhenReleasedOverItWhileInteractable) {
    Button& button = AddControl<Button>();
    button.Face = button.Object().AddChild("Face");
    int clicks = 0;
    button.Clicked.Add(Unowned{[&] { ++clicks; }});

    Press({});
    Wait(0.07f);
    EXPECT_FLOAT_EQ(button.Face->LocalPosition().y, -button.SinkDepth);
    Move({200, 0});
    Release();
    Press({}, PointerButton::Right);
    Release(PointerButton::Right);
    button.SetInteractable(false);
    Tap({});
    EXPECT_EQ(clicks, 0);

    button.SetInteractable(true);
    Tap({});
    EXPECT_EQ(clicks, 1);

    Press({});
    // No time passes after this, so the face must be back in place at once rather than ease back.
    button.Object().SetActive(false);
    EXPECT_NEAR(button.Face->LocalPosition().y, 0, 1e-4);
    EXPECT_EQ(button.Face->LocalScale(), Vec3(1));
}

TEST_F(WidgetTest, AGroupKeepsOneToggleOn) {
    Toggle& first = AddControl<Toggle>({-100, 0});
    Toggle& second = AddControl<Toggle>({100, 0});
    Toggle& alone = AddControl<Toggle>({0, 200});
    first.Group = second.Group = stage;
    std::vector<bool> changes;
    first.Changed.Add(Unowned{[&](bool on) { changes.push_back(on); }});

    for (const Vec2 point : {Vec2(0, 200), Vec2(-100, 0), Vec2(-100, 0), Vec2(100, 0)}) {
        Tap(point);
    }
    // Tapping first again while it is on neither turns it off nor reports a change; it goes off
    // only when second comes on.
    EXPECT_THAT(changes, ElementsAre(true, false));
    EXPECT_TRUE(second.IsOn() && alone.IsOn());
    Tap({0, 200});
    EXPECT_FALSE(alone.IsOn());
}

TEST_F(WidgetTest, ASliderFollowsThePointerBeyondItsEnds) {
    Slider& slider = AddControl<Slider>({100, 0});
    slider.Bar = slider.Object().Add<ProgressBar>();
    slider.Bar->Fill = slider.Object().AddChild("Fill").Add<Image>(Sprite(), Vec2(100, 10));
    slider.Bar->Thumb = slider.Object().AddChild("Thumb");
    Press({75, 0});
    EXPECT_NEAR(slider.Value(), 0.25f, 1e-4);
    // The bar runs from 50 to 150 on the stage. Far past its right end and above it, the value
    // stops at 1, which puts the thumb at 50 in the bar's own coordinates.
    Move({340, 300});
    EXPECT_EQ(slider.Bar->Fill->FillAmount, 1);
    EXPECT_EQ(slider.Bar->Thumb->LocalPosition().x, 50);
}

TEST_F(WidgetTest, ATextFieldEditsWholeCharactersWhileItHasTheKeyboard) {
    TextField& field = AddControl<TextField>();
    field.MaxLength = 3;
    std::vector<std::string> submitted;
    field.Submitted.Add(Unowned{[&](const std::string& text) { submitted.push_back(text); }});

    Do(input::Text{"x"});
    Tap({});
    Input::PostKeyStroke(Key::Backspace);
    // Only three characters fit, so b is dropped, and the next backspace removes 한 with all three
    // of its bytes to make room for c. This needs strokes and text to be handled in the order
    // posted: with both backspaces first, the field would end as "aé한".
    Input::Post(input::Text{"aé한b"});
    Input::PostKeyStroke(Key::Backspace);
    Input::Post(input::Text{"c"});
    Input::PostKeyStroke(Key::Return);
    Do(input::Text{"late"});
    EXPECT_THAT(submitted, ElementsAre("aéc"));

    field.SetText("");
    field.DigitsOnly = true;
    Tap({});
    Do(input::Text{"1a2"});
    // The tap outside takes the keyboard away. The field still has room for a third character, so
    // length is not what keeps the 3 out.
    Tap({300, 0});
    Do(input::Text{"3"});
    EXPECT_EQ(field.Text(), "12");
}

TEST_F(WidgetTest, AGridCentresItsActiveChildren) {
    SceneObject& cells = stage.AddChild("Cells");
    for (int index = 0; index < 4; ++index) {
        cells.AddChild("Cell").SetActive(index != 1);
    }
    Grid& grid = cells.Add<Grid>();
    grid.MaxPerLine = 2;
    grid.CellHeight = 60;
    Step();
    // The inactive child takes no cell, so three cells make two lines. The last line keeps to the
    // columns of the first instead of being centred by itself.
    EXPECT_EQ(cells.Child(0).LocalPosition(), Vec3(-50, 30, 0));
    EXPECT_EQ(cells.Child(2).LocalPosition(), Vec3(50, 30, 0));
    EXPECT_EQ(cells.Child(3).LocalPosition(), Vec3(-50, -30, 0));
}

TEST_F(WidgetTest, AnAnchorKeepsToItsSideWhenTheRootIsRescaled) {
    Root& root = stage.AddChild("Root").Add<Root>();
    Anchor& anchor = root.Object().AddChild("Bar").Add<Anchor>(Side::TopLeft);
    anchor.SetRelativeOffset({0, -0.25f});
    root.SetManualHeight(640);
    EXPECT_EQ(root.ActiveHeight(), 640);
    // This is measured on the stage, not in the root's units: the top of a stage 1280 high is at
    // 640, and a quarter of 1280 below that is 320. Half the manual height is also 320 but plays
    // no part.
    EXPECT_EQ(anchor.Object().Position(), Vec3(-360, 320, 0));
}

} // namespace
} // namespace palq::ui
