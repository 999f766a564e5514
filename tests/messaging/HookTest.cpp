/*
 * Checks the hooks that pass clicks, releases and presses on to an event. A hook is given its
 * target and listeners in the callback of Spawn, then the source is driven directly or through
 * posted input, and the test counts what arrives. Calling Raise on a hook by hand does not raise
 * its event: it cuts the hook off from its source.
 */
#include "engine/input/Collider.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PointerTrigger.hpp"
#include "messaging/EventHooks.hpp"
#include "messaging/Events.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

using testing::ElementsAre;

using HookTest = EngineTest;

TEST_F(HookTest, ClicksRaiseTheWiredEventUntilAHookIsDetachedOrGone) {
    const auto command = Asset::Create<GameEvent>("Play");
    int raised = 0;
    command->RegisterListener(Unowned{[&] { ++raised; }});
    auto& button = Spawn<ui::Button>();
    auto& beside = button.Object().Add<ButtonClickEventHook>();
    beside.Event.Add({command, &GameEvent::Raise});
    const auto aim = [&](UIButtonClickEventHook& hook) {
        hook.Target = button;
        hook.Event.Add({command, &GameEvent::Raise});
    };
    auto& detached = Spawn<UIButtonClickEventHook>(aim);
    auto& destroyed = Spawn<UIButtonClickEventHook>(aim);
    // With neither target nor listener, Raise must still return quietly. It adds nothing to the 3
    // below, which are beside, detached and destroyed.
    Spawn<UIButtonClickEventHook>().Raise();
    button.Clicked();
    EXPECT_EQ(raised, 3);

    beside.Raise();
    detached.Raise();
    // The hook's own object goes, not the button's, so the next click still has a source. Step
    // comes first so that the hook is gone by then.
    destroyed.Object().Destroy();
    Step();
    button.Clicked();
    EXPECT_EQ(raised, 3);
}

TEST_F(HookTest, AReleaseHookPassesOnReleasesOnly) {
    auto& trigger = Spawn<ui::PointerTrigger>();
    int calls = 0;
    auto& hook = Spawn<UIEventTriggerEventHook>([&](auto& made) {
        made.Target = trigger;
        made.Hook = UIEventTriggerEvent::Release;
        made.Event.Add(Unowned{[&] { ++calls; }});
    });
    trigger.Clicked();
    EXPECT_EQ(calls, 0);
    trigger.Released();
    // The one call counted is the release before this line; neither Raise nor the later release
    // adds to it.
    hook.Raise();
    trigger.Released();
    EXPECT_EQ(calls, 1);
}

TEST_F(HookTest, TheCameraHookNamesWhatIsPressedOnceForEachPress) {
    auto& camera = Spawn<Camera>([](Camera& made) { made.IsMain = true; });
    camera.Object().SetPosition({0, 0, -10});
    SceneObject::Create("Key").Add<BoxCollider>();
    std::vector<std::string> names;
    Spawn<CameraInputEventHook>([&](auto& made) {
        made.Camera = camera;
        made.Event.Add(Unowned{[&](const std::string& name) { names.push_back(name); }});
    });
    Input::PostTap(camera.WorldToScreen({2, 0, 0}));
    // No release is posted, so the press is held through ten frames and must still give one name.
    // The tap before it, two units beside the collider, gives none.
    Input::Post(input::Press{camera.WorldToScreen({0, 0, 0})});
    Step(10);
    EXPECT_THAT(names, ElementsAre("Key"));
}

} // namespace
} // namespace palq
