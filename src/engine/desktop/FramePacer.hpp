#pragma once

namespace palq {

/// Turns the real time that passes into steps of the logic, and says which of them are drawn.
class FramePacer {
public:
    /// How many steps are due after that much more time. After a long stall the game carries on; it does not race.
    int TakeSteps(double elapsedSeconds);
    double SecondsToNextStep() const;
    /// Whether the last of the steps just taken is drawn. A rate of 0 or less sets no limit.
    bool TakeDrawing(int steps, int targetFrameRate);

    /// The rate to draw at: the target while the player acts, and no more than half the display's usual rate while
    /// things move on their own, such as rays that turn, a glow or a bobbing sign, which look the same at that rate.
    static int DrawingRate(int targetFrameRate, double secondsSinceInput);
    /// The engine's idle loop rate: none while the player acts, and then `kIdleStepsPerSecond`.
    static int IdleLoopRate(double secondsSinceInput);

private:
    double owedSteps = 1;
    double owedDrawings = 1;
};

} // namespace palq
