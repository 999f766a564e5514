/*
 * Posts raw input events, steps the engine and checks both what polling the input state returns
 * and which scene objects hear about the pointer. Colliders seen by the main camera and widgets on
 * a stage compete for the same point, so many expectations are about order: who is in front, who
 * shields whom, and in what sequence handlers run. Listeners append to one list owned by the
 * fixture, which keeps growing through a test unless it is taken. Several checks depend on the
 * frame in which an event is seen, so the number of steps between posts matters.
 */
#include "engine/input/Collider.hpp"
#include "engine/input/Pointer.hpp"
#include "engine/input/PointerHandler.hpp"
#include "engine/scene/Scenes.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Panel.hpp"
#include "engine/ui/PointerTrigger.hpp"
#include "engine/ui/Widget.hpp"
#include "support/PointerTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Lines = std::vector<std::string>;

// Turns handler calls into lines such as "enter A", so that one comparison checks the order across
// several objects. It writes into a list that it does not own, which must outlive the component.
class Listener : public Component, public PointerHandler {
public:
    explicit Listener(Lines& lines) : heard(lines) {}

private:
    void Note(std::string_view what) { heard.push_back(fmt::format("{} {}", what, Object().Name())); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerLeave(const PointerEvent&) override { Note("leave"); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    // Button and count come before the name that Note appends, which gives "Left x2 A" for a
    // second click on A.
    void OnClick(const PointerEvent& event) override { Note(fmt::format("{} x{}", event.button, event.clickCount)); }

    Lines& heard;
};

class InputTest : public PointerTest {
protected:
    // Pieces are picked through the main camera, so it has to exist before a test posts its first
    // event.
    InputTest() { SceneObject::Create("Main").Add<Camera>().IsMain = true; }

    /// 72 pixels wide, as the main camera sees it.
    SceneObject& Piece(std::string name, Vec3 position) {
        SceneObject& piece = SceneObject::Create(std::move(name));
        piece.SetPosition(position);
        // 0.72 units are seen as 72 pixels, so one unit is 100 pixels. World positions below are
        // in units, while the points of presses and moves are in pixels.
        piece.Add<BoxCollider>(Vec2(0.72f));
        piece.Add<Listener>(heard);
        return piece;
    }

    // The listener makes the widget something that can be hit: a plain widget without a handler
    // lets the pointer through unless it is solid.
    ui::Widget& Area(SceneObject& parent, std::string name, Vec2 at = {}) {
        SceneObject& object = parent.AddChild(std::move(name), {at, 0});
        object.Add<Listener>(heard);
        return object.Add<ui::Widget>(Vec2(100));
    }

    // Asks for the hit directly, without posting an event or stepping, so a changed depth or clip
    // region must count at once.
    static std::string NameAt(Vec2 point) {
        const Ref<SceneObject> hit = Pointer::Pick(OnScreen(point));
        return hit ? hit->Name() : "";
    }

    // Leaves the list empty, so the next expectation covers only what is heard from here on.
    Lines TakeHeard() { return std::exchange(heard, {}); }

    Lines heard;
};

// All three events arrive before one step, yet the first frame shows just the press, still at (10,
// 20). The move and the release wait for the next frame; otherwise code that polls once a frame
// would never see a short tap as held.
TEST_F(InputTest, ATapPostedAtOnceIsSeenHeldForOneFrameWhereItBegan) {
    Input::Post(input::Press{{10, 20}});
    Input::Post(input::Move{{300, 20}});
    Input::Post(input::Release{});
    Step();
    EXPECT_TRUE(Input::WentDown(PointerButton::Left) && Input::IsHeld(PointerButton::Left));
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 20));
    Step();
    EXPECT_FALSE(Input::WentDown(PointerButton::Left) || Input::IsHeld(PointerButton::Left));
}

TEST_F(InputTest, ARepeatingKeyTypesAgainButGoesDownOnce) {
    // Both are posted without a step of their own, so they share the frame of the key that
    // follows.
    Input::Post(input::Text{"a"});
    Input::Post(input::Wheel{2});
    Do(input::KeyDown{Key::Backspace});
    EXPECT_TRUE(Input::WentDown(Key::Backspace));
    EXPECT_EQ(Input::TypedText(), "a\b");
    EXPECT_EQ(Input::Wheel(), 2);

    // A second key down with no key up between is a repeat: it types another backspace but is not
    // a new press. The text and the wheel of the frame before are gone.
    Do(input::KeyDown{Key::Backspace});
    EXPECT_TRUE(Input::IsHeld(Key::Backspace) && !Input::WentDown(Key::Backspace));
    EXPECT_EQ(Input::TypedText(), "\b");
    EXPECT_EQ(Input::Wheel(), 0);
}

// The pieces touch edge to edge, with centres at 0, 72 and 144 pixels. One move jumps from A to C,
// yet B in between is entered and left as well. The release goes to A, which had the press, and is
// no click because the pointer is over C by then.
TEST_F(InputTest, AQuickSwipeEntersEveryPieceOnItsWayAndIsReleasedOnTheFirst) {
    Piece("A", {0, 0, 0});
    Piece("B", {0.72f, 0, 0});
    Piece("C", {1.44f, 0, 0});
    Press({0, 0});
    Move({144, 0});
    Release();
    EXPECT_THAT(heard, ElementsAre("enter A", "down A", "leave A", "enter B", "leave B", "enter C", "up A"));
}

TEST_F(InputTest, ClicksAreCountedForEachButtonAndALostReleaseIsNoClick) {
    Piece("A", {});
    Tap({});
    Tap({});
    Press({}, PointerButton::Right);
    Release(PointerButton::Right);
    // This press never gets its release. The next tap presses the same button again, which first
    // ends the old press with an "up" but no click. The click after that starts again at x1,
    // although the left button had reached x2.
    Press({});
    Wait(1);
    Tap({});
    EXPECT_THAT(heard, ElementsAre("enter A", "down A", "up A", "Left x1 A", "down A", "up A", "Left x2 A", "down A",
                                   "up A", "Right x1 A", "down A", "up A", "down A", "up A", "Left x1 A"));
}

TEST_F(InputTest, OnlyAMoveThatSomethingHearsCountsAsActing) {
    SceneObject& button = stage.AddChild("Button");
    button.Add<ui::Widget>(Vec2(100));
    button.Add<ui::Button>();
    SceneObject& tile = stage.AddChild("Tile", {300, 0, 0});
    tile.Add<ui::Widget>(Vec2(100));
    // An empty callback is enough: having a subscriber is what makes the tile hear the pointer,
    // whereas the button beside it reacts to presses and not to mere hovering.
    tile.Add<ui::PointerTrigger>().Entered.Add([](const PointerEvent&) {});

    const auto at = [](float x) { return OnScreen({x, 0}); };
    // The rows run in order and build on each other. "off it" counts because the pointer was on
    // the tile, and "a drag onto the button" counts because the press two rows before its release
    // is still held; moved to another place, a row may expect the wrong result.
    const struct {
        const char* what;
        input::Event event;
        bool acted;
    } cases[] = {
        {"over nothing", input::Move{at(-300)}, false},
        {"onto a button", input::Move{at(0)}, false},
        {"across the button", input::Move{at(20)}, false},
        {"onto what reads hover", input::Move{at(300)}, true},
        {"across it", input::Move{at(310)}, true},
        {"off it", input::Move{at(-300)}, true},
        {"over nothing again", input::Move{at(-310)}, false},
        {"a press over nothing", input::Press{at(-300)}, true},
        {"a drag onto the button", input::Move{at(0)}, true},
        {"the release", input::Release{}, true},
        {"off the button", input::Move{at(-300)}, false},
        {"a press of the right button", input::Press{at(0), PointerButton::Right}, true},
        {"a move with it held", input::Move{at(10)}, true},
        {"its release", input::Release{PointerButton::Right}, true},
        {"the wheel", input::Wheel{1}, true},
        {"a key", input::KeyDown{Key::A}, true},
        {"its release", input::KeyUp{Key::A}, true},
        {"text", input::Text{"a"}, true},
    };
    for (const auto& [what, event, acted] : cases) {
        SCOPED_TRACE(what);
        Do(event);
        EXPECT_EQ(Input::PlayerActed(), acted);
    }
    // A frame without events clears the flag.
    Step();
    EXPECT_FALSE(Input::PlayerActed());
}

// Each step changes one rule and leaves the weaker ones in place. Between pieces the smaller z
// wins, any widget here beats a piece, and with equal depths the later in the tree wins.
TEST_F(InputTest, TheFrontmostIsHitByCameraPanelDepthAndTreeOrder) {
    Piece("Far", {0, 0, 1});
    Piece("Near", {0, 0, -1});
    EXPECT_EQ(NameAt({}), "Near");

    SceneObject& early = stage.AddChild("Panel");
    ui::Panel& panel = early.Add<ui::Panel>(0);
    ui::Widget& first = Area(early, "First");
    Area(stage, "Second");
    // It covers everything and comes last in the tree, but has no handler and is not solid, so it
    // is passed over.
    stage.AddChild("Decoration").Add<ui::Widget>(Vec2(500));
    EXPECT_EQ(NameAt({}), "Second");

    first.Depth = 1;
    EXPECT_EQ(NameAt({}), "First");
    // The panel's depth outweighs the widget's: First still has depth 1, but its panel is now
    // behind.
    panel.SetDepth(-1);
    EXPECT_EQ(NameAt({}), "Second");

    panel.SetDepth(5);
    // Keeps the right half of First, x from 0 to 50. At x = -10 the widget is still there but
    // clipped, so the hit falls through to Second in spite of the panel's depth of 5.
    panel.ClipRegion = Rect{{0, -50}, {50, 50}};
    EXPECT_EQ(NameAt({10, 0}), "First");
    EXPECT_EQ(NameAt({-10, 0}), "Second");

    early.SetLocalScale(0);
    EXPECT_EQ(NameAt({}), "Second");
}

// The bar is 2.88 by 0.72 after scaling and stands upright after the turn, reaching 1.44 up and
// 0.36 sideways. So (0, 1.4) is in the bar but outside the disc of radius 1, and (0.8, 0.8), about
// 1.13 from the centre, is in neither.
TEST_F(InputTest, CollidersFollowTheirObjectsAndRaysTheirCamera) {
    SceneObject& bar = Piece("Bar", {0, 0, 2});
    bar.SetLocalScale({4, 1, 1});
    bar.SetLocalEulerAngles({0, 0, 90});
    CircleCollider& disc = SceneObject::Create("Disc").Add<CircleCollider>(1.0f);
    Collider& staged = stage.AddChild("Staged", {0, 0, -9}).Add<BoxCollider>();
    const Ref<Collider> box = bar.Get<Collider>();

    EXPECT_THAT(Collider::OverlapPoint({}), ElementsAre(&staged, &disc, box));
    EXPECT_THAT(Collider::OverlapPoint({0, 1.4f}), ElementsAre(box));
    EXPECT_THAT(Collider::OverlapPoint({0.8f, 0.8f}), IsEmpty());
    // The point query listed the staged collider first, but a ray of the main camera does not meet
    // it, since it belongs to the stage.
    EXPECT_EQ(Collider::Raycast(*Camera::Main(), OnScreen({})), &disc);
    disc.SetEnabled(false);
    EXPECT_EQ(Collider::Raycast(*Camera::Main(), OnScreen({})), box);
}

TEST_F(InputTest, WhilePausedOnlyTheOverlayHearsAndTheGameGetsItsReleaseAfterwards) {
    Piece("Piece", {});
    Area(MakeStage(Scenes::Overlay().AddChild("Sheets"), 9), "Sheet", {200, 0});
    Press({});
    // Drops the "enter" and "down" of the piece, which is now waiting for its release.
    TakeHeard();

    engine->SetPaused(PauseReason::FullScreenAd, true);
    Release();
    Tap({});
    // The sheet lies 200 pixels away, clear of the piece, so this also takes the pointer off the
    // piece while the game cannot hear it.
    Tap({200, 0});
    EXPECT_THAT(TakeHeard(), ElementsAre("enter Sheet", "down Sheet", "up Sheet", "Left x1 Sheet"));

    engine->SetPaused(PauseReason::FullScreenAd, false);
    // No new input is posted: the frame itself delivers what the piece is owed. "leave" comes
    // before "up", and there is no click.
    Step();
    EXPECT_THAT(heard, ElementsAre("leave Piece", "up Piece"));
}

TEST_F(InputTest, IgnoredWidgetsHearNothingButStillShield) {
    Piece("Piece", {});
    Area(stage, "Button");
    Pointer::SetWidgetsIgnored(true);
    Tap({});
    // The piece lies right under the ignored button and still hears nothing.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Pointer::TapTargets(), IsEmpty());
}

TEST_F(InputTest, TapTargetsAreThoseThatATapReallyReaches) {
    Area(stage, "Hidden", {0, 0});
    Area(stage, "Peeking", {80, 0});
    Area(stage, "OffScreen", {2000, 0});
    // Covers x from -100 to 100 and swallows taps without any handler. Hidden is wholly beneath
    // it; Peeking spans 30 to 130, so its centre is covered and just the strip beyond 100 can be
    // tapped.
    stage.AddChild("Cover").Add<ui::Widget>(Vec2(200)).Solid = true;
    SceneObject& off = stage.AddChild("Off", {0, 300, 0});
    off.Add<ui::Widget>(Vec2(50));
    off.Add<ui::Button>().SetInteractable(false);

    const std::vector<TapTarget> targets = Pointer::TapTargets();
    ASSERT_EQ(targets.size(), 1U);
    Input::PostTap(targets[0].point);
    // A tap posted at once takes two frames, one for the press and one for the release that makes
    // the click.
    Step(2);
    EXPECT_EQ(heard.back(), "Left x1 Peeking");
}

TEST_F(InputTest, AHandlerThatThrowsKeepsNoOtherFromHearing) {
    SceneObject& object = stage.AddChild("Both");
    object.Add<ui::Widget>(Vec2(100));
    object.Add<ui::Button>().Clicked.Add([] { throw std::runtime_error("broken"); });
    // Added after the button that throws, so the click has to get past the exception to reach it.
    // The error is reported once instead of ending the step.
    object.Add<Listener>(heard);
    Tap({});
    EXPECT_EQ(TakeErrors("broken"), 1);
    EXPECT_EQ(heard.back(), "Left x1 Both");
}

} // namespace
} // namespace palq
