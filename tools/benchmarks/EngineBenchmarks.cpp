#include <benchmark/benchmark.h>

#include "engine/Engine.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Frame.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace palq {
namespace {

class Sleeper : public Component {
    void OnCreate() override { StartRoutine(Sleep()); }

    Routine Sleep() {
        constexpr float kLongerThanAnyRun = 1e9f;
        co_await Seconds(kLongerThanAnyRun);
    }
};

/// The budget is 10 microseconds.
void UndrawnFrame(benchmark::State& state) {
    constexpr int kIdleObjects = 2000;
    constexpr int kTweens = 100;
    constexpr int kWaitingRoutines = 100;
    Engine engine;
    for (int index = 0; index < kIdleObjects; ++index) {
        SceneObject::Create("Idle").Add<SpriteRenderer>(Sprite("piece-red"));
    }
    for (int index = 0; index < kTweens; ++index) {
        Tween::Move(SceneObject::Create("Moving"), {1, 2, 0}, 1).Loops(Tween::kForever, Loop::Yoyo);
    }
    for (int index = 0; index < kWaitingRoutines; ++index) {
        SceneObject::Create("Waiting").Add<Sleeper>();
    }

    for ([[maybe_unused]] auto pass : state) {
        engine.Step();
    }
}
BENCHMARK(UndrawnFrame)->Unit(benchmark::kMicrosecond);

/// They must be one draw call.
void DrawListOf500Sprites(benchmark::State& state) {
    constexpr int kColumns = 20;
    constexpr int kRows = 25;
    constexpr float kSpacing = 0.3f;
    const Engine engine;
    SceneObject::Create("Camera").Add<Camera>().IsMain = true;
    const std::array sprites{Sprite("piece-red"), Sprite("piece-green"), Sprite("piece-blue")};
    for (int index = 0; index < kColumns * kRows; ++index) {
        SceneObject& piece = SceneObject::Create("Piece");
        piece.SetPosition(Vec3(index % kColumns - kColumns / 2, index / kColumns - kRows / 2, 0) * kSpacing);
        piece.Add<SpriteRenderer>(sprites.at(index % sprites.size()));
    }

    DrawList list;
    for ([[maybe_unused]] auto pass : state) {
        BuildFrame(list);
    }
    state.counters["drawCalls"] = list.DrawCalls();
}
BENCHMARK(DrawListOf500Sprites)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace palq
