#include "engine/desktop/FramePacer.hpp"

#include "engine/core/Time.hpp"

namespace palq {
namespace {

constexpr double kTolerance = 1e-6;
/// Long enough for what a move sets off to run its course.
constexpr double kActingSeconds = 4;

} // namespace

int FramePacer::TakeSteps(double elapsedSeconds) {
    constexpr double kMostStepsAtOnce = 6;
    owedSteps = std::min(owedSteps + elapsedSeconds / kFrameSeconds, kMostStepsAtOnce);
    const int steps = static_cast<int>(owedSteps + kTolerance);
    owedSteps -= steps;
    return steps;
}

double FramePacer::SecondsToNextStep() const {
    return std::max(1 - owedSteps, 0.0) * kFrameSeconds;
}

bool FramePacer::TakeDrawing(int steps, int targetFrameRate) {
    owedDrawings += targetFrameRate > 0 ? steps * targetFrameRate * kFrameSeconds : steps;
    const double due = std::floor(owedDrawings + kTolerance);
    owedDrawings -= due;
    return due > 0;
}

// How much of the window changes says nothing of how fast: rays over the whole window turn as slowly as a glow fades,
// and on a renderer without a graphics card they cost by their area.
int FramePacer::DrawingRate(int targetFrameRate, double secondsSinceInput) {
    constexpr int kRestingRate = 30;
    if (secondsSinceInput < kActingSeconds) {
        return targetFrameRate;
    }
    return targetFrameRate > 0 ? std::min(targetFrameRate, kRestingRate) : kRestingRate;
}

int FramePacer::IdleLoopRate(double secondsSinceInput) {
    return secondsSinceInput < kActingSeconds ? 0 : kIdleStepsPerSecond;
}

} // namespace palq
