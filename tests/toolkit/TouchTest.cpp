/*
 * Drives the scene button and the touch pad with a simulated pointer and checks what they show and
 * report. The button tests run once for each way of hearing the pointer, so a rule holds only if
 * the three setups agree. Their fixture builds the button and counts its clicks, while the tests
 * press, move and release at two fixed points. The pad test hangs listeners on three targets and
 * compares the order of the messages.
 */
#include "engine/ui/Widget.hpp"
#include "support/PointerTest.hpp"
#include "toolkit/touch/SceneButton.hpp"
#include "toolkit/touch/TouchPad.hpp"

namespace palq::toolkit {
namespace {

using testing::ElementsAre;

constexpr Vec2 kOn{0, 0};
// The button's widget is 100 wide around the centre and so reaches 50 to each side, which leaves
// this point clear of it.
constexpr Vec2 kOff{200, 0};

enum class HeardBy { Polling, PadWidget, OwnWidget };

/// A button in the middle of the screen, in each of the ways in which it can hear the pointer.
class SceneButtons : public PointerTest, public testing::WithParamInterface<HeardBy> {
protected:
    SceneButtons() {
        Spawn<Camera>([](Camera& camera) { camera.IsMain = true; });
        if (GetParam() == HeardBy::OwnWidget) {
            object.SetParent(stage);
            object.Add<ui::Widget>(Vec2(100));
        } else {
            object.Add<BoxCollider>();
        }
        if (GetParam() == HeardBy::PadWidget) {
            stage.Add<ui::Widget>(Screen::Size());
            stage.Add<TouchPad>();
        } else {
            Spawn<TouchPadS>();
        }
        button.normalSprite = picture.Sprite;
        button.pressedSprite = Sprite("round-red");
        button.clickEvent.Add(Unowned{[this] { ++clicks; }});
        Step();
    }

    bool LooksPressed() const { return picture.Sprite == button.pressedSprite; }
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        Move(to);
        Release();
    }

    // Members are built in the order of declaration, and the next two are added to this object, so
    // it must stay first.
    SceneObject& object = SceneObject::Create("Button");
    SpriteRenderer& picture = object.Add<SpriteRenderer>(Sprite("round-green"));
    SceneButton& button = object.Add<SceneButton>();
    int clicks = 0;
};

TEST_P(SceneButtons, ClickOnceATapUnlessSwitchedOffOrCovered) {
    Press(kOn);
    EXPECT_TRUE(LooksPressed());
    Release();
    Step(2);
    EXPECT_FALSE(LooksPressed());

    button.interactable = false;
    Tap(kOn);
    button.interactable = true;
    // The button is switched on again before this, so it is the solid cover that must swallow the
    // tap.
    stage.AddChild("Cover").Add<ui::Widget>(Vec2(300)).Solid = true;
    Tap(kOn);
    EXPECT_EQ(clicks, 1);
}

TEST_P(SceneButtons, ForgetAPressThatEndsElsewhere) {
    for (const bool canFixed : {false, true}) {
        button.canFixed = canFixed;
        Drag(kOn, kOff);
        EXPECT_FALSE(LooksPressed());
        EXPECT_FALSE(button.Pressed());
        Drag(kOff, kOn);
        EXPECT_EQ(clicks, 0);
    }
    // canFixed is still true from the last pass above, so taps now toggle: the first leaves the
    // button held, the second lets it go.
    for (const bool held : {true, false}) {
        Tap(kOn);
        EXPECT_EQ(button.Pressed(), held);
        EXPECT_EQ(LooksPressed(), held);
    }
}

INSTANTIATE_TEST_SUITE_P(, SceneButtons, testing::Values(HeardBy::Polling, HeardBy::PadWidget, HeardBy::OwnWidget));

using TouchPads = PointerTest;

TEST_F(TouchPads, TellEachTargetOfADragAndNobodyWhileSwitchedOff) {
    Spawn<Camera>([](Camera& camera) { camera.IsMain = true; });
    auto& pad = Spawn<TouchPadS>();
    std::vector<std::string> messages;
    // "hidden" stands straight behind "a", and its listeners must stay silent.
    for (const auto& [name, place] : {std::pair("a", Vec3(0)), {"hidden", {0, 0, 1}}, {"b", {2, 0, 0}}}) {
        auto& target = Spawn<TouchPadMessageTarget>();
        target.Object().SetPosition(place);
        target.Object().Add<BoxCollider>();
        const auto note = [&](TouchEvent& event, const char* what) {
            event.Add(Unowned{[&messages, text = fmt::format("{} {}", name, what)] { messages.push_back(text); }});
        };
        note(target.PointerDownEvent, "down");
        note(target.DragBeginEvent, "begin");
        note(target.DragEvent, "drag");
        note(target.DragExitEvent, "exit");
        note(target.DragEnterEvent, "enter");
        note(target.PointerUpEvent, "up");
        note(target.DragDropEvent, "drop");
    }
    Press(kOn);
    Step();
    Move(kOff);
    Release();
    Step();

    // Switched off, the pad still knows that it is touched but tells no target: the expected
    // messages stem from the drag above.
    pad.SetTouchActivity(false);
    Press(kOn);
    EXPECT_TRUE(pad.IsTouched());
    Release();
    Step();
    EXPECT_THAT(messages, ElementsAre("a down", "a begin", "a drag", "a exit", "b enter", "b up", "b drop"));
}

} // namespace
} // namespace palq::toolkit
