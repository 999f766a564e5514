#pragma once

#include <memory>
#include <vector>

#include "engine/render/Damage.hpp"
#include "engine/render/Offscreen.hpp"

namespace palq {

/// A window painted as the desktop's is, frame after frame over the back buffers of a swap chain: each buffer holds the
/// frame that it showed last, and the plan is told how many frames ago that was, as a driver tells it. A chain that
/// tells no age, and one whose buffers were just made, holds pixels that no frame painted.
class SwapChain {
public:
    enum class Order {
        /// The buffers are handed out one after the other, so that each is as many frames old as there are buffers.
        InTurn,
        /// Any buffer but the one on show comes next, of whatever age.
        Any,
    };

    struct Kind {
        int buffers = 1;
        bool tellsAge = true;
        Order order = Order::InTurn;
    };

    /// Frames of the window's size are painted on a hidden window's own picture, as on the desktop; frames of other
    /// sizes on textures of theirs. Throws when there is no OpenGL.
    SwapChain(Pixels window, Kind kind);
    ~SwapChain();

    /// Paints what the cameras see now over the next back buffer of a window of that size, and shows it unless the
    /// plan finds nothing to paint. Returns what the window shows then.
    Snapshot Paint(Pixels window);

    /// Where the runs that stay on top hid what changed under them, as the cover was last filled.
    const std::optional<Damage>& HiddenByCover() const;
    /// The parts of what changed that the last frame painted from a plain opaque quad up.
    std::span<const PixelArea> HeldByQuads() const;
    /// The age that the plan was told for each frame that was shown.
    const std::vector<int>& Ages() const;

private:
    class Chain;

    std::unique_ptr<Chain> chain;
};

} // namespace palq
