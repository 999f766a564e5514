#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/Statics.hpp"

namespace palq {

/// The logic always steps by this much real time, whatever the display does.
inline constexpr double kFrameSeconds = 1.0 / 60;
/// The steps of the clock on which slow idle motion moves while the player is away, and the rays of prizes always (on
/// every other one): a quarter of the display's usual rate, at which a bobbing sign or a breathing glow moves by less
/// than a pixel. All that steps so moves in the same frames, which are then the only ones drawn.
inline constexpr int kIdleStepsPerSecond = 15;
/// The steps on which what turns fast while the player watches (a slot machine's drums, the lucky wheel's disc, its
/// pointer and lamps) is shown: every other frame, which paints half as many, and among them every step of the idle
/// loops, so that the rays and lamps that move on those move in the same frames.
inline constexpr int kTurnStepsPerSecond = 2 * kIdleStepsPerSecond;

/// One flow of engine time.
struct Clock {
    double now = 0;
    /// The length of this frame, times the time scale.
    float delta = 0;
    /// Counts the frames in which this clock ran.
    std::int64_t frame = 0;
    bool running = true;

    void Advance(float scale) {
        delta = running ? static_cast<float>(kFrameSeconds * scale) : 0;
        if (running) {
            now += kFrameSeconds * scale;
            ++frame;
        }
    }
};

/// Which step of a clock at some rate a piece of motion was last shown in: at a rate, all such motion moves in the
/// frames that begin a step of its clock, whenever it began.
class IdleStep {
public:
    /// Whether the clock has reached a step since the last frame that asked; at a rate of 0 or less, always. The
    /// first frame at a rate is a new step.
    bool IsNew(const Clock& clock, double rate) {
        const std::int64_t step = rate > 0 ? Of(clock.now, rate) : -1;
        return rate <= 0 || step != std::exchange(last, step);
    }
    /// The step that a time of a clock lies in, at a rate above 0. A clock sums frames of 1/60 s, which now and then
    /// come out a hair short of the time at which a step begins: that frame begins it all the same, and the steps of a
    /// rate that divides the display's keep the same number of frames.
    static std::int64_t Of(double time, double rate);
    /// When the step after the present one begins, at a rate above 0.
    static double NextAt(const Clock& clock, double rate) {
        return static_cast<double>(Of(clock.now, rate) + 1) / rate;
    }

private:
    std::int64_t last = -1;
};

/// For motion that runs on in every frame but is shown on the steps of a rate only: whether a frame begins a step. It
/// is asked in each frame in which the motion runs, as often as need be. The first frame that asks after one that did
/// not begins none, so that motion that sets off between two steps waits for the next, and is shown with the rest.
class ShownStep {
public:
    bool Begins(const Clock& clock, double rate) {
        if (clock.frame != askedIn) {
            const std::int64_t now = IdleStep::Of(clock.now, rate);
            begins = clock.frame == askedIn + 1 && now != step;
            step = now;
            askedIn = clock.frame;
        }
        return begins;
    }

private:
    std::int64_t step = -1;
    std::int64_t askedIn = -1;
    bool begins = false;
};

/// Engine time, in seconds from the start of the run. It stands still within a frame.
class Time {
public:
    static float Now() { return static_cast<float>(GameClock().now); }
    /// The length of this frame, times the time scale.
    static float Delta() { return GameClock().delta; }
    static std::int64_t Frame() { return GameClock().frame; }

    static float Scale() { return PerRun<State>().scale; }
    static void SetScale(float scale) { PerRun<State>().scale = scale; }
    static float FixedStep() { return PerRun<State>().fixedStep; }
    static void SetFixedStep(float seconds) { PerRun<State>().fixedStep = seconds; }

    /// Follows the time scale, and stops while the game is paused.
    static const Clock& GameClock() { return PerRun<State>().game; }
    /// Never scaled and never stopped; the sheets of outside services run on it.
    static const Clock& SystemClock() { return PerRun<State>().system; }

private:
    friend class Engine;

    struct State {
        Clock game;
        Clock system;
        float scale = 1;
        float fixedStep = static_cast<float>(kFrameSeconds);
    };
};

/// A point in engine time. Waits, delayed calls, tweens and clips all measure from one, so those of equal length
/// that begin together end in the same frame.
class Moment {
public:
    /// 0.2f is a little more than twelve frames, and must not take thirteen.
    static constexpr double kTolerance = 1e-4;

    /// The present.
    explicit Moment(const Clock& source = Time::GameClock()) : clock(&source), time(source.now), frame(source.frame) {}

    double Elapsed() const { return clock->now - time; }
    std::int64_t ElapsedFrames() const { return clock->frame - frame; }

    /// Never true within the moment's own frame.
    bool HasPassed(double seconds) const { return ElapsedFrames() > 0 && Elapsed() >= seconds - kTolerance; }

private:
    const Clock* clock;
    double time;
    std::int64_t frame;
};

// The hair is the tolerance of a moment, in seconds, so that the steps of rates that share a beginning begin in the
// same frame, over days of summed frames.
inline std::int64_t IdleStep::Of(double time, double rate) {
    return static_cast<std::int64_t>(std::floor((time + Moment::kTolerance) * rate));
}

} // namespace palq
