#pragma once

#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Screen.hpp"
#include "support/EngineTest.hpp"

namespace palq {

/// An engine test with a stage for widgets, and a pointer whose points count from the middle of the screen.
class PointerTest : public EngineTest {
protected:
    static SceneObject& MakeStage(SceneObject& object, int depth) {
        Camera& camera = object.AddChild("Camera").Add<Camera>();
        camera.ShowsLayoutPixels = true;
        camera.Depth = depth;
        object.Add<Stage>(camera);
        return object;
    }

    static Vec2 OnScreen(Vec2 point) { return point + Screen::Size() / 2.0f; }

    void Do(input::Event event) {
        Input::Post(std::move(event));
        Step();
    }
    void Press(Vec2 point, PointerButton button = PointerButton::Left) { Do(input::Press{OnScreen(point), button}); }
    void Move(Vec2 point) { Do(input::Move{OnScreen(point)}); }
    void Release(PointerButton button = PointerButton::Left) { Do(input::Release{button}); }
    void Tap(Vec2 point) {
        Press(point);
        Release();
    }

    SceneObject& stage = MakeStage(SceneObject::Create("Stage"), 1);
};

} // namespace palq
