#pragma once

#include "engine/render/Bitmap.hpp"

namespace palq {

/// Something that triangles can be covered with. It lives as long as the process.
struct Picture {
    /// Plain colour, which has no picture.
    static constexpr int kPlainSheet = -2;
    static constexpr int kGlyphSheet = -1;

    /// Pictures of one sheet share a texture. From 0 up, it is a sheet of the art catalog.
    int sheet = kPlainSheet;
};

/// A picture that is small enough to be made in the frame that first shows it.
class GlyphPicture : public Picture {
public:
    GlyphPicture() : Picture{kGlyphSheet} {}
    virtual ~GlyphPicture() = default;

    /// At `scale` pixels for each layout pixel. Called from several threads at once, so it writes nothing shared.
    virtual Bitmap Rasterise(float scale) const = 0;
};

} // namespace palq
