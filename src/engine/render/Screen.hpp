#pragma once

#include "engine/core/Math.hpp"
#include "engine/render/Sprite.hpp"

namespace palq {

/// The surface that the application is laid out on. Its coordinates are layout pixels, from (0, 0) at the lower left,
/// whatever the size of the window, which shows it as large as it fits.
class Screen {
public:
    static constexpr Vec2 kPortrait{720, 1280};
    static constexpr Vec2 kLandscape{1280, 720};

    /// What lies behind everything, and fills the window where the screen does not.
    struct Backdrop {
        Color color = Color::Hex(0x2c0f58);
        /// Covers the bars beside the screen, blurred and dimmed.
        Sprite picture;

        bool operator==(const Backdrop&) const = default;
    };

    /// Portrait at first.
    static Vec2 Size();
    static void SetSize(Vec2 size);
    static int Width() { return RoundToInt(Size().x); }
    static int Height() { return RoundToInt(Size().y); }
    static Rect Area() { return {{0, 0}, Size()}; }

    static const Backdrop& CurrentBackdrop();
    static void SetBackdrop(Backdrop backdrop);
};

} // namespace palq
