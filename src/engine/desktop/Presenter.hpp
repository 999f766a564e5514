#pragma once

#include <chrono>
#include <optional>

#include "engine/render/Painter.hpp"

namespace palq {

/// Shows the scenes in a window, and spares the painting of a frame that is the same as the last.
class Presenter {
public:
    explicit Presenter(const Canvas& target, Vec2 screenSize);
    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
    ~Presenter();

    /// False when nothing was painted: the frame was the same as the last, or waited for its art.
    bool Present(bool verticalSync);
    /// How long the last frame took to paint and hand to the display, which the graphics card's speed decides.
    std::chrono::nanoseconds PaintTime() const { return paintTime; }
    /// The window has lost its picture.
    void Invalidate() { shownSetting.reset(); }

private:
    using RealClock = std::chrono::steady_clock;

    /// All but the list that decides what a frame looks like.
    struct Setting {
        Letterbox letterbox;
        Screen::Backdrop backdrop;
        int textureRevision;

        bool operator==(const Setting&) const = default;
    };

    Letterbox LetterboxFor(Vec2 screenSize) const;
    bool ShouldWaitForArt(bool isComplete);

    const Canvas& canvas;
    Painter painter;
    DrawList list;
    DrawList shownList;
    std::optional<Setting> shownSetting;
    std::optional<RealClock::time_point> incompleteSince;
    bool synced = false;
    std::chrono::nanoseconds paintTime{};
};

} // namespace palq
