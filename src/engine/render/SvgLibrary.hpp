#pragma once

#include <librsvg/rsvg.h>

namespace palq {

/// The SVG renderer's functions. It is a large library, and a start whose art all comes from the cache never draws a
/// sprite, so it is loaded only when the first is drawn, and then kept.
struct SvgLibrary {
    /// Loads it on the first call. Throws, there and on each later call, when it cannot be loaded.
    static const SvgLibrary& Get();

    decltype(&rsvg_handle_new_from_file) NewFromFile = nullptr;
    decltype(&rsvg_handle_render_layer) RenderLayer = nullptr;
};

} // namespace palq
