/*
 * Puts the painter's question about opaque texels to one texture on a hidden canvas, keeping the
 * same texel record while the texture is written over, replaced or dropped.
 */
#include "support/OpaqueTexture.hpp"

#include "engine/render/OpaqueTexels.hpp"

namespace palq {

struct OpaqueTexture::Parts {
    Canvas canvas{"opaque texels", {8, 8}};
    // Comes after the canvas, so that it is destroyed before the renderer it was made on.
    Texture texture;
    OpaqueTexels texels;
};

OpaqueTexture::OpaqueTexture(Pixels size) : parts(std::make_unique<Parts>()) {
    constexpr std::uint32_t kOpaque = 0xff00ff00;
    Bitmap opaque(size);
    std::ranges::fill(opaque.pixels, kOpaque);
    MakeAnew(opaque);
}

OpaqueTexture::~OpaqueTexture() = default;

bool OpaqueTexture::AllOpaque(Pixels first, Pixels end) {
    return parts->texels.AllOpaque(parts->texture, first, end);
}

void OpaqueTexture::Write(const Bitmap& pixels, Pixels corner) {
    parts->texture.Write(pixels, corner);
}

void OpaqueTexture::MakeAnew(const Bitmap& pixels) {
    parts->texture = Texture(parts->canvas.SdlRenderer(), std::span(&pixels, 1));
}

void OpaqueTexture::Drop() {
    parts->texture = Texture();
}

} // namespace palq
