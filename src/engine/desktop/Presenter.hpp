#pragma once

#include <chrono>
#include <optional>

#include "engine/desktop/BackBuffer.hpp"
#include "engine/render/PaintPlan.hpp"
#include "engine/render/Painter.hpp"

namespace palq {

/// Shows the scenes in a window, painting only what differs from the last frame, and nothing when nothing does.
class Presenter {
public:
    explicit Presenter(const Canvas& target, Vec2 screenSize);
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
    ~Presenter();

    /// False when nothing was painted: the frame was the same as the last, or waited for its art.
    bool Present(bool verticalSync);
    /// The last frame asked for was the same as the one shown, which had all its art at the window's scale: the window
    /// keeps its picture until something changes.
    bool Rests() const { return rests; }
    /// How long the last frame took to paint and hand to the display, which the graphics card's speed decides.
    std::chrono::nanoseconds PaintTime() const { return paintTime; }
    /// The window has lost its picture.
    void Invalidate() {
        plan.Forget();
        invalidated = true;
    }

private:
    using RealClock = std::chrono::steady_clock;

    Letterbox LetterboxFor(Vec2 screenSize) const;
    bool ShouldWaitForArt(bool isComplete);

    const Canvas& canvas;
    Painter painter;
    BackBuffer backBuffer;
    PaintPlan plan;
    DrawList list;
    std::optional<RealClock::time_point> incompleteSince;
    bool synced = false;
    std::chrono::nanoseconds paintTime{};
    /// The size of the window when a frame with all its art at the window's scale was last shown.
    Pixels sharpSize{};
    bool invalidated = false;
    bool rests = false;
};

} // namespace palq
