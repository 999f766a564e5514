/*
 * Drives a scroll view by pointer, wheel and direct moves and checks where it comes to rest.
 * Scrolling moves the view's own object, so the tests read its height, while the clip stays put
 * over the rows. The wrap list tests name each row after its index and follow how a few rows are
 * reused for many indices.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Spring.hpp"
#include "engine/ui/Widget.hpp"
#include "engine/ui/WrapList.hpp"
#include "support/PointerTest.hpp"

namespace palq::ui {
namespace {

/// A view 400 high over rows of 100, the first of them centred on the view's object.
class ScrollTest : public PointerTest {
protected:
    // The height at rest at the top: the clip's upper edge is at 200 and the first row reaches 50
    // above its centre, so 200 - 50 = 150.
    static constexpr float kTop = 150;

    ScrollTest() { panel.ClipRegion = Rect::Around({}, {300, 400}); }

    void AddRows(int count) {
        for (int index = 0; index < count; ++index) {
            SceneObject& row = content.AddChild("Row", {0, -100 * index, 0});
            row.Add<Widget>(Vec2(200, 100));
            row.Add<Button>().Clicked.Add(Unowned{[this] { ++clicks; }});
        }
    }

    WrapList& AddWrapList(int rowCount, int minIndex) {
        AddRows(rowCount);
        WrapList& list = content.Add<WrapList>();
        list.MinIndex = minIndex;
        // Added before any index is handed out, since ActiveIndices reads the names written here
        // and std::stoi would throw on a plain "Row".
        list.InitializeItem.Add(Unowned{[this](SceneObject& row, int, int realIndex) {
            row.SetName(std::to_string(realIndex));
            ++assignments;
        }});
        list.ResetRows();
        view.ResetPosition();
        return list;
    }

    std::vector<int> ActiveIndices() const {
        std::vector<int> indices;
        for (const Ref<SceneObject>& row : content.Children()) {
            if (row->IsActive()) {
                indices.push_back(std::stoi(row->Name()));
                EXPECT_EQ(row->LocalPosition().y, indices.back() * 100);
            }
        }
        std::ranges::sort(indices, std::greater());
        return indices;
    }

    float Position() const { return object.LocalPosition().y; }

    SceneObject& object = stage.AddChild("View");
    Panel& panel = object.Add<Panel>();
    Spring& spring = object.Add<Spring>();
    ScrollView& view = object.Add<ScrollView>();
    SceneObject& content = object.AddChild("Content");
    int clicks = 0;
    int assignments = 0;
};

TEST_F(ScrollTest, ADragScrollsInPlaceOfAClickAndLeavesTheClipWhereItWas) {
    AddRows(10);
    view.ResetPosition();
    Press({0, 50});
    Move({0, 55});
    Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Position(), kTop);

    Press({0, 50});
    Move({0, 170});
    // Holding still lets the drag's speed die, so the view stays at 120 instead of coasting on
    // after the release.
    Wait(0.5f);
    Release();
    Wait(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(Position(), kTop + 120, 0.1f);
    EXPECT_NEAR(Panel::On(content).clip->max.y, 200, 0.01f);
}

TEST_F(ScrollTest, AFlingCoastsAndAStretchSpringsBack) {
    AddRows(10);
    view.ResetPosition();
    Press({130, -150});
    for (int step = 1; step <= 4; ++step) {
        Move({130, -150 + 60 * step});
    }
    Release();
    Wait(3);
    // Ten rows are 1000 high and the view shows 400, so the end is 600 past the top; the drag
    // itself covers only 240.
    EXPECT_EQ(Position(), kTop + 600);

    Press({});
    Move({0, 300});
    EXPECT_THAT(Position() - kTop - 600, testing::AllOf(testing::Gt(20), testing::Lt(150)));
    object.SetActive(false);
    Release();
    object.SetActive(true);
    Wait(2);
    EXPECT_EQ(Position(), kTop + 600);
    EXPECT_FALSE(spring.IsEnabled());
}

TEST_F(ScrollTest, TheWheelAddsUpAndStopsAtTheEnds) {
    AddRows(10);
    view.ResetPosition();
    Move({});
    // The view is already at the top, so this turn must leave nothing over that the next two,
    // worth 120 each, would first have to use up.
    Do(input::Wheel{30});
    Do(input::Wheel{-1});
    Do(input::Wheel{-1});
    Wait(2);
    EXPECT_EQ(Position(), kTop + 240);
}

TEST_F(ScrollTest, ContentThatFitsStaysAtTheTop) {
    AddRows(2);
    spring.Begin({0, 900, 0}, 1000);
    Step(2);
    EXPECT_EQ(Position(), kTop);
}

TEST_F(ScrollTest, AWrapListRecyclesItsRowsOverItsIndicesEvenAfterAJump) {
    WrapList& list = AddWrapList(6, -99);
    list.CullContent = false;
    list.Wrap();
    EXPECT_THAT(ActiveIndices(), testing::ElementsAre(0, -1, -2, -3, -4, -5));

    view.MoveTo({0, 5050, 0});
    EXPECT_THAT(ActiveIndices(), testing::ElementsAre(-48, -49, -50, -51, -52, -53));
    assignments = 0;
    // Six rows around this place span -49 to -54, so only the row that held -48 gets a new index.
    view.MoveTo({0, 5150, 0});
    EXPECT_EQ(assignments, 1);

    // Six rows centred on the end would reach -100, which is below MinIndex, so one row stays
    // behind at -94.
    view.SetProgress(1);
    EXPECT_THAT(ActiveIndices(), testing::ElementsAre(-94, -95, -96, -97, -98, -99));
}

TEST_F(ScrollTest, AWrapListHidesSpareRowsAndTakesInNewOnes) {
    WrapList& list = AddWrapList(3, -1);
    EXPECT_THAT(ActiveIndices(), testing::ElementsAre(0, -1));

    AddRows(7);
    list.MinIndex = -20;
    list.Wrap();
    // Rows 0 to -3 fill the view, and -4 stays active too, as its upper edge just meets the clip's
    // lower one.
    EXPECT_THAT(ActiveIndices(), testing::ElementsAre(0, -1, -2, -3, -4));
}

} // namespace
} // namespace palq::ui
