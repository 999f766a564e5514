/*
 * Checks the order of component hooks, and what activation, destruction, scene loads, pauses and
 * new parents do to objects. Probe appends its hooks to a shared trace as "name.hook ", and
 * several tests compare the whole trace, so an extra or misplaced hook fails them too. TakeTrace
 * empties it, which lets a test drop the hooks of its setup or check one stage at a time.
 */
#include "engine/scene/Scenes.hpp"
#include "support/EngineTest.hpp"

namespace palq {
namespace {

std::string& Trace() {
    return PerRun<std::string>();
}

std::string TakeTrace() {
    return std::exchange(Trace(), {});
}

/// Writes its hooks into the trace.
class Probe : public Component {
public:
    Callback<> WhenEnabled;

private:
    void Note(std::string_view hook) { Trace() += fmt::format("{}.{} ", Object().Name(), hook); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override {
        Note("enable");
        WhenEnabled();
    }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

using Scene = EngineTest;

TEST_F(Scene, CreatesAllBeforeAnyStartsAndInactiveObjectsOnFirstActivation) {
    Ref<SceneObject> late;
    Scenes::Register("Room", [&](SceneObject& root) {
        root.AddChild("a").Add<Probe>();
        late = root.AddChild("late").Add<Probe>().Object();
        late->SetActive(false);
        root.AddChild("b").Add<Probe>();
    });
    Scenes::Load("Room");
    Step(2);
    // One of the two steps goes to the load, hence a single round of frame hooks. The late probe
    // is silent: deactivated while the room was being built, it has not been created yet.
    EXPECT_EQ(TakeTrace(), "a.create a.enable b.create b.enable a.start b.start a.frame b.frame ");

    late->SetActive(true);
    late->SetActive(true);
    late->SetActive(false);
    late->SetActive(true);
    EXPECT_EQ(TakeTrace(), "late.create late.enable late.disable late.enable ");
}

TEST_F(Scene, AHookThatDeactivatesItsParentKeepsLaterSiblingsFromBeingCreated) {
    const Template pair("pair", [](SceneObject& object) {
        object.AddChild("a").Add<Probe>().WhenEnabled = {&object, [&object] { object.SetActive(false); }};
        object.AddChild("b").Add<Probe>();
    });
    // The prototype holds probes but runs none of their hooks, or the trace below would show more
    // than the instance's.
    EXPECT_TRUE(pair.Prototype().GetInChildren<Probe>());
    pair.Instantiate();
    Step();
    EXPECT_EQ(TakeTrace(), "a.create a.enable a.disable ");
}

TEST_F(Scene, DestroysAtTheEndOfTheFrameAndSparesPersistentObjectsInALoad) {
    const Ref doomed = SceneObject::Create("doomed").AddChild("child").Add<Probe>();
    const Ref kept = SceneObject::Create("kept");
    const Ref dropped = SceneObject::Create("dropped");
    Scenes::MakePersistent(*kept);
    doomed->Object().Parent()->Destroy();
    TakeTrace();
    Step();
    EXPECT_EQ(TakeTrace(), "child.start child.frame child.disable child.destroy ");
    EXPECT_FALSE(doomed);

    Scenes::Register("Empty", [](SceneObject&) {});
    Scenes::Load(0);
    Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(Scenes::ActiveName(), "Empty");
}

TEST_F(Scene, AThrowingHookIsLoggedAndTheRestGoOn) {
    const Template pair("pair", [](SceneObject& object) {
        // Dereferencing an empty Ref throws, here inside the parent's enable hook; the child must
        // still be enabled.
        object.Add<Probe>().WhenEnabled = [] { Ref<SceneObject>()->Destroy(); };
        object.AddChild("b").Add<Probe>();
    });
    pair.Instantiate();
    EXPECT_EQ(TakeErrors("empty reference"), 1);
    EXPECT_THAT(Trace(), testing::HasSubstr("b.enable"));
}

TEST_F(Scene, PausingStopsTheGameButNotTheOverlay) {
    SceneObject::Create("game").Add<Probe>();
    Scenes::Overlay().AddChild("sheet").Add<Probe>();
    Step();
    TakeTrace();

    engine->SetPaused(PauseReason::FullScreenAd, true);
    engine->SetPaused(PauseReason::FocusLost, true);
    Step();
    engine->SetPaused(PauseReason::FullScreenAd, false);
    Step();
    engine->SetPaused(PauseReason::FocusLost, false);
    // The two reasons overlap: the game pauses at the first and resumes when the last is lifted,
    // with no hook in between. The overlay gets a frame in both steps, but neither counts in
    // Time::Frame.
    EXPECT_EQ(TakeTrace(), "game.pause sheet.frame sheet.frame game.resume ");
    EXPECT_EQ(Time::Frame(), 1);
}

TEST_F(Scene, ANewParentKeepsThePlaceThatIsAskedFor) {
    SceneObject& turned = SceneObject::Create("turned");
    turned.SetLocalPosition({1, 0, 0});
    turned.SetLocalEulerAngles({0, 0, 90});
    turned.SetLocalScale(2);
    SceneObject& child = turned.AddChild("child", {1, 0, 0});
    // Scaled by 2, the child's (1, 0, 0) becomes (2, 0, 0); the quarter turn about z makes it (0,
    // 2, 0), and the parent's position moves it to (1, 2, 0).
    EXPECT_LT(glm::distance(child.Position(), Vec3(1, 2, 0)), 1e-5f);

    child.SetParent(nullptr);
    EXPECT_LT(glm::distance(child.LocalPosition(), Vec3(1, 2, 0)), 1e-5f);
    EXPECT_EQ(child.LocalScale(), Vec3(2));

    child.SetParent(turned, Keep::LocalPlace);
    // The same steps on the kept local (1, 2, 0): scaled to (2, 4, 0), turned to (-4, 2, 0), moved
    // to (-3, 2, 0).
    EXPECT_LT(glm::distance(child.Position(), Vec3(-3, 2, 0)), 1e-5f);
    EXPECT_EQ(child.Path(), "/turned/child");
    EXPECT_THROW(turned.SetParent(child), std::logic_error);
}

} // namespace
} // namespace palq
