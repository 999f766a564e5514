#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/Damage.hpp"

namespace palq {

class Canvas;

/// The window's back buffer, and what it is known to hold when a frame begins, so that a frame can be painted over
/// the last where only a little has changed. Where the driver says nothing of it, or `PALQ_PAINT=whole` is set, every
/// frame is painted whole.
class BackBuffer {
public:
    /// Needs the canvas's renderer to be current.
    explicit BackBuffer(const Canvas& target);

    /// Makes the buffer the window's size before a frame is painted at `windowSize`. After a change of size, nothing
    /// is known of what it holds.
    void Follow(Pixels windowSize);
    /// The frame in it was shown that many frames ago; 0 when nothing is known of it.
    int Age() const;
    /// Every frame is to be painted whole, with nothing taken from the last: `PALQ_PAINT=whole` asks it.
    bool PaintsWhole() const { return paintsWhole; }
    /// Shows what was painted, where `changed` is what differs from the frame shown before, all of it at once. False
    /// when the window's size changed again while it was painted: the frame is then swapped, and shows as it was
    /// painted at the old size until the next, which is painted whole at the new one.
    bool Present(const Damage& changed);

private:
    enum class Kind {
        Unknown,
        /// The driver tells the age before each frame.
        Aged,
        /// It is copied to the window and never swapped, so that it always holds the last frame.
        Copied,
        /// Swapping leaves it as it was.
        Preserved
    };

    using GlxQueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);
    using GlxCopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    using EglQuerySurface = unsigned (*)(void* display, void* surface, std::int32_t attribute, std::int32_t* value);

    void FindGlx();
    void FindEgl();
    /// The size of the window's drawable as the display has it now, or none where the driver does not tell.
    std::optional<Pixels> DrawableSize() const;

    const Canvas& canvas;
    Kind kind = Kind::Unknown;
    bool paintsWhole = false;
    bool presented = false;
    /// The size that the last frame was painted at.
    Pixels size{};
    void* display = nullptr;
    unsigned long drawable = 0;
    void* surface = nullptr;
    GlxQueryDrawable glxQueryDrawable = nullptr;
    GlxCopySubBuffer glxCopySubBuffer = nullptr;
    EglQuerySurface eglQuerySurface = nullptr;
};

} // namespace palq
