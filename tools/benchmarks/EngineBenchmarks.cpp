#include <benchmark/benchmark.h>

#include "engine/Engine.hpp"
#include "engine/motion/Tween.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Frame.hpp"
#include "engine/render/PaintPlan.hpp"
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

/// The slot machine's screen in a window of 1536x864, as the frames below draw it.
constexpr Vec2 kSlotScreen{1280, 720};
constexpr Vec2 kSlotWindow{1536, 864};

/// Frames of the slot machine while its reels spin: a backdrop, a few hundred lamps and pieces of the machine that
/// stay, five reels of four symbols that move down, and a shade over the whole screen that stays too. With `rays`,
/// rays that turn over the whole screen lie under the machine and the shade, and a panel over the reels stays on top.
DrawList SpinningReels(int step, bool rays = false) {
    constexpr int kLampsBelow = 150;
    constexpr int kPiecesAbove = 150;
    constexpr int kReels = 5;
    constexpr int kSymbolsPerReel = 4;
    constexpr float kLampSide = 36;
    constexpr float kSymbolSide = 120;
    constexpr float kSpinPerFrame = 27;
    constexpr int kRays = 12;
    const std::array lamps{Sprite("slot-bulb"), Sprite("slot-bulb-lit")};
    const std::array symbols{Sprite("slot-cherry-blur"), Sprite("slot-bell-blur"), Sprite("slot-clover-blur"),
                             Sprite("slot-crown-blur")};
    const std::array pieces{Sprite("slot-bar"), Sprite("slot-diamond")};
    const auto square = [](Vec2 corner, float side) { return Rect{corner, corner + side}; };
    DrawList list;
    list.CurrentPen().clip = Rect{{0, 0}, kSlotScreen};
    list.AddQuad(Sprite("background-title"), {{0, 0}, kSlotScreen});
    if (rays) {
        const Vec2 middle = kSlotScreen / 2.0f;
        for (int ray = 0; ray < kRays; ++ray) {
            const float angle = 0.05f * static_cast<float>(step) + 6.2832f * static_cast<float>(ray) / kRays;
            const Vec2 far = middle + Vec2(std::cos(angle), std::sin(angle)) * kSlotScreen.x;
            const Vec2 side = Vec2(-std::sin(angle), std::cos(angle)) * 120.0f;
            const std::array<Vertex, 3> corners{{{Vec3(middle, 0), {}, Color::White().WithAlpha(0.3f)},
                                                 {Vec3(far - side, 0), {}, Color::White().WithAlpha(0.3f)},
                                                 {Vec3(far + side, 0), {}, Color::White().WithAlpha(0.3f)}}};
            list.AddTriangles(Sprite(), corners);
        }
    }
    for (int lamp = 0; lamp < kLampsBelow; ++lamp) {
        const Vec2 corner{static_cast<float>(lamp % 30) * 42 + 10, static_cast<float>(lamp / 30) * 40 + 520};
        list.AddQuad(lamps.at(lamp % lamps.size()), square(corner, kLampSide));
    }
    for (int reel = 0; reel < kReels; ++reel) {
        const float left = 190 + static_cast<float>(reel) * 185;
        list.AddQuad(Sprite(), square({left, 20}, 170), Color::White());
        for (int symbol = 0; symbol < kSymbolsPerReel; ++symbol) {
            const float fall = std::fmod(static_cast<float>(step) * kSpinPerFrame, kSymbolSide);
            const Vec2 corner{left + 25, 20 + static_cast<float>(symbol) * kSymbolSide - fall};
            list.AddQuad(symbols.at((reel + symbol) % symbols.size()), square(corner, kSymbolSide));
        }
    }
    for (int piece = 0; piece < kPiecesAbove; ++piece) {
        const Vec2 corner{static_cast<float>(piece % 25) * 50 + 15, static_cast<float>(piece / 25) * 12 + 420};
        list.AddQuad(pieces.at(piece % pieces.size()), square(corner, kLampSide));
    }
    if (rays) {
        list.AddQuad(Sprite(), {{150, 10}, {1130, 500}}, Color::White());
    }
    list.AddQuad(Sprite(), {{0, 0}, kSlotScreen}, Color::Black().WithAlpha(0.2f));
    return list;
}

/// The budget is 100 microseconds: the plan of a frame of the spinning reels, the areas that the painter takes from
/// it, and the one that the back buffer copies. Each frame's list is made anew, as drawing makes it, outside the time
/// measured.
void PlanOfSpinningReels(benchmark::State& state) {
    constexpr int kFrames = 60;
    constexpr int kAge = 2;
    constexpr std::size_t kMostAreas = 16;
    const bool rays = state.range(0) != 0;
    const Engine engine;
    const PaintPlan::Setting setting{Letterbox(kSlotScreen, kSlotWindow), {}, 0};
    PaintPlan plan;
    int step = 0;
    DrawList list;
    const auto show = [&] {
        const PaintPlan::Job job = plan.Plan(list, setting, kAge);
        // As where the cover hides all that lies under it.
        const Damage painted = job.damage.Without(job.underCover);
        std::size_t areas =
            job.cachedRuns > 0 ? painted.Without(job.holes).Areas(kMostAreas).size() : painted.Areas(kMostAreas).size();
        areas += plan.Changed().Areas(1).size();
        plan.Shown(list);
        step = (step + 1) % kFrames;
        return std::pair(job, areas);
    };
    // Far enough for the cache and the cover to be made.
    for (int frame = 0; frame < kFrames; ++frame) {
        list = SpinningReels(step, rays);
        show();
    }
    std::optional<std::pair<PaintPlan::Job, std::size_t>> last;
    for ([[maybe_unused]] auto pass : state) {
        state.PauseTiming();
        list = SpinningReels(step, rays);
        state.ResumeTiming();
        last = show();
        benchmark::DoNotOptimize(last);
    }
    const DrawList sample = SpinningReels(step, rays);
    state.counters["runs"] = static_cast<double>(sample.Runs().size());
    state.counters["vertices"] = static_cast<double>(sample.Vertices().size());
    const auto& [job, areas] = last.value();
    state.counters["cachedRuns"] = static_cast<double>(job.cachedRuns);
    state.counters["underCover"] = job.underCover.IsEmpty() ? 0 : job.underCover.Share();
    state.counters["damage"] = job.damage.Share();
    state.counters["areas"] = static_cast<double>(areas);
}
BENCHMARK(PlanOfSpinningReels)->Arg(0)->Arg(1)->ArgName("rays")->Unit(benchmark::kMicrosecond);

/// What a plan does with the tiles of a window of 1536x864 in a frame: rectangles added, damages joined, overlapped
/// and taken from each other, and the areas to paint.
void DamageOfAFrame(benchmark::State& state) {
    constexpr int kSymbols = 20;
    constexpr std::size_t kMostAreas = 16;
    const Pixels window(kSlotWindow);
    std::vector<Rect> moved;
    for (int symbol = 0; symbol < kSymbols; ++symbol) {
        const Vec2 corner{228.0f + static_cast<float>(symbol % 5) * 222, 25.5f + static_cast<float>(symbol / 5) * 144};
        moved.push_back({corner, corner + Vec2(144, 177)});
    }
    Damage wide(window);
    wide.Add({{100, 40}, {1400, 650}});
    Damage older(window);
    older.Add({{700, 300}, {1536, 864}});
    for ([[maybe_unused]] auto pass : state) {
        Damage damage(window);
        for (const Rect& area : moved) {
            damage.Add(area);
        }
        damage.Add(older);
        const Damage under = damage.Overlap(wide);
        const Damage rest = damage.Without(under);
        benchmark::DoNotOptimize(rest.Share());
        benchmark::DoNotOptimize(damage.Areas(kMostAreas));
        benchmark::DoNotOptimize(rest.Areas(kMostAreas));
    }
}
BENCHMARK(DamageOfAFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace palq
