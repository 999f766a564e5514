#pragma once

#include <cstdint>

#include "engine/render/Damage.hpp"

namespace palq {

class Canvas;

/// The window's back buffer, and what it is known to hold when a frame begins, so that a frame can be painted over
/// the last where only a little has changed. Where the driver says nothing of it, every frame is painted whole.
class BackBuffer {
public:
    /// Needs the canvas's renderer to be current.
    explicit BackBuffer(const Canvas& target);

    /// The frame in it was shown that many frames ago; 0 when nothing is known of it.
    int Age() const;
    /// Shows what was painted, where `changed` is what differs from the frame shown before.
    void Present(const Damage& changed);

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

    const Canvas& canvas;
    Kind kind = Kind::Unknown;
    bool presented = false;
    void* display = nullptr;
    unsigned long drawable = 0;
    void* surface = nullptr;
    GlxQueryDrawable glxQueryDrawable = nullptr;
    GlxCopySubBuffer glxCopySubBuffer = nullptr;
    EglQuerySurface eglQuerySurface = nullptr;
};

} // namespace palq
